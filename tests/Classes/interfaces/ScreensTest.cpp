// Every dialog over the scene that opens it, as a player meets it, in each language and shape.
#include "Classes/common/AppRateManager.hpp"
#include "Classes/common/Links.hpp"
#include "Classes/common/TimeStamps.hpp"
#include "Classes/common/dialogs/AppRateDialog.hpp"
#include "Classes/common/dialogs/InfoDialog.hpp"
#include "Classes/common/dialogs/PromoteDialog.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.hpp"
#include "engine/thirteen/Rehearsal.hpp"
#include "tests/support/game/HomeTest.hpp"
#include "tests/support/stage/LoopbackServer.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace morvantelisk;
using thirteen::cards;
using thirteen::hands;

class Screens : public support::HomeTest {
protected:
  // Opens a dialog with a tap, looks at it, and closes it as a player would.
  void lookAt(std::string_view button, const std::string& name, Guard guard = Guard::Everything) {
    press(button);
    inspectScreen(name, nullptr, guard);
    pressBack();
    run(0.3f);
  }

  // Home under a dialog: dimmed, its rows whole around it, and nothing of it peeking out from
  // under the panel.
  void inspectOverHome(const std::string& name) {
    ASSERT_TRUE(find<HomeScene>());
    ASSERT_TRUE(find("menuButton")) << "the top bar is gone";
    ASSERT_TRUE(find("moreGamesButton")) << "the bottom row is gone";
    EXPECT_FALSE(find("buttonPlay")) << "Play peeks out";
    inspectScreen(name);
  }

  void lookOverHome(std::string_view button, const std::string& name) {
    press(button);
    inspectOverHome(name);
    pressBack();
    run(0.3f);
  }

  support::LoopbackServer server_;
};

TEST_F(Screens, EveryDialogAtHomeLeavesWhatIsAroundItWhole) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    awaitScene<HomeScene>();
    runUntil([] { return find<DailyRewardDialog>() != nullptr; });
    run(0.5f);
    inspectOverHome("first-launch" + occasion);

    goHome();
    inspectScreen("home" + occasion);
    lookOverHome("dailyRewardButton", "daily-count-down" + occasion);
    lookOverHome("buttonPlay", "stakes" + occasion);
    lookOverHome("freeChipButton", "no-free-chips" + occasion);
    lookOverHome("moreGamesButton", "more-games" + occasion);
    press("menuButton");
    inspectScreen("menu" + occasion);
    // The settings take most of the window, and home's rows step aside for them.
    lookAt("settingsMenuButton", "settings" + occasion);
    pressBack();
    run(0.3f);
    inspectOverHome("exit" + occasion);
    pressBack();
    run(0.3f);

    qv::set<data::Money>(500, UserSeat);
    lookOverHome("buttonPlay", "out-of-money" + occasion);

    qv::set<data::CanContinue>(true);
    lookOverHome("buttonPlay", "abandon-game" + occasion);
  });
}

// What the feed says, the promotion it names, and the asking for a rating, over home with the
// promotion button in view.
TEST_F(Screens, TheFeedsDialogsAndTheRatingPromptLeaveHomeWhole) {
  const std::string picture = server_.serve(
      "/1.png", {.body = support::plainImage(300, 200, stage::colors::Blue).encodePng()});
  const std::string feed = server_.serve(
      "/feed",
      {.body = R"({"Code": -1, "Message": "Tonight's cup", "Url": "https://example.org/cup",
                           "Info": {"Promotes": [{"ID": 1, "Link": "https://example.org/1", "ImgUrls": [")" +
               picture + R"("]}]}})"});
  inEveryLanguageAndShape(
      [&](const std::string& occasion) {
        awaitScene<HomeScene>();
        runUntil([] { return find<NotifyDialog>() != nullptr; });
        run(0.3f);
        inspectOverHome("notice" + occasion);
        tap("tryButton");
        run(0.3f);
        ASSERT_FALSE(find<NotifyDialog>());

        goHome();
        runUntil(
            [] { return find("crossPromotionBtn") && find("crossPromotionBtn")->getTag() == 1; });
        inspectScreen("home-promoted" + occasion);
        lookOverHome("crossPromotionBtn", "promotion" + occasion);
        lookOverHome("moreGamesButton", "more-games-promoted" + occasion);
        lookOverHome("buttonPlay", "stakes-promoted" + occasion);

        Links::getInstance().setAddress(Link::StorePage, "https://store.example/thirteen");
        qv::set<data::LaunchesOfVersion>(3);
        qv::set<data::RateAnswer>(AppRate::NotAsked);
        advanceClock(SecondsPerDay);
        AppRateManager::getInstance().tryShow();
        run(0.6f);
        ASSERT_TRUE(find<AppRateDialog>());
        inspectOverHome("rate" + occasion);
      },
      {.feedUrl = feed});
}

TEST_F(Screens, EveryDialogAtTheTableLeavesWhatIsAroundItWhole) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    openTableAt(thirteen::quietDeal());
    waitForTurn();
    inspectScreen("table" + occasion);
    lookAt("settingsButton", "table-settings" + occasion, Guard::Buttons);
    lookAt("statisticsButton", "table-statistics" + occasion, Guard::Buttons);
    press("menuButton");
    inspectScreen("table-menu" + occasion, nullptr, Guard::Buttons);
  });
}

// The arrow that points at Play, the cards in the middle, and the hands laid open at the end.
TEST_F(Screens, TheTableLeavesEveryCardReadableToTheEnd) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    State state(PointMode::CountCard, hands("6s 7s 8c Kd", "3c 10d", "3d Jd", "3s 4s 5c 9h"), 3);
    state.play(3, thirteen::Action(cards("3s 4s 5c")));
    openTableAt(state);
    waitForTurn();
    run(1);
    inspectScreen("following" + occasion);
    playToEnd();
    inspectScreen("end" + occasion);

    // Another goes out first, and the user's hand is laid open where Sort was.
    openTableAt(State(PointMode::CountCard, hands("4s 5s 6d 8c 9c 10h Jd", "3c", "3d", "2h"), 3));
    runUntil([] { return find("bettingButton") != nullptr; });
    inspectScreen("lost" + occasion);
  });
}

// From the last play to the results the table is looked at frame by frame: the play as it flies and
// lies in the middle, the hands laid open beside the middle, and Sort, which has nothing left to
// sort once the game is over. Once the results are out, every fourth frame will do.
TEST_F(Screens, TheLastPlayAndTheHandsLaidOpenLeaveEachOtherWhole) {
  constexpr int FramesApartOnceDecided = 4;
  const auto watchToTheResults = [&](const std::string& name) {
    for (int frame = 1; frame < 200 && !HasFailure() && !find("bettingButton"); ++frame) {
      step();
      const bool decided = find("finishingAnimation") != nullptr;
      if (decided && frame % FramesApartOnceDecided != 0) continue;
      inspectScreen(qv::toString(name, "-", frame));
      EXPECT_FALSE(decided && find("sortButton")) << name << " " << frame;
    }
    EXPECT_TRUE(find("bettingButton")) << name;
  };
  for (const support::Shape shape : {support::ThreeByTwo, support::TwentyOneByNine}) {
    launch({.shape = shape});
    openTableAt(
        hands("5h 2h", "4s 5s 6d 8c 9c 10h Jd Qs Kd Ah", "3c 6c 7d 8d 9h Jc", "3d 4d 7h 10s Qc"));
    waitForTurn();
    playCards(cards("5h"));
    waitForTurn();
    playCards(cards("2h"));
    watchToTheResults(qv::toString("won-", int{shape}));

    openTableAt(State(PointMode::CountCard,
                      hands("4s 5s 6d 8c 9c 10h Jd", "3c 6c 7d 8d 9h Jc Qd", "3d 2s", "2h"), 3));
    runUntil([] { return currentState().isOver(); });
    watchToTheResults(qv::toString("lost-", int{shape}));
  }
}

}  // namespace
