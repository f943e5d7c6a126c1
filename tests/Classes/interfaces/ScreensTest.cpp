// Every dialog over the scene that opens it, as a player meets it, in each language and shape.
#include "Classes/common/dialogs/InfoDialog.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"
#include "engine/thirteen/Rehearsal.hpp"
#include "tests/support/game/HomeTest.hpp"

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
};

TEST_F(Screens, EveryDialogAtHomeLeavesWhatIsAroundItWhole) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    awaitScene<HomeScene>();
    runUntil([] { return find<DailyRewardDialog>() != nullptr; });
    run(0.5f);
    inspectScreen("first-launch" + occasion);

    goHome();
    inspectScreen("home" + occasion);
    lookAt("dailyRewardButton", "daily-count-down" + occasion);
    lookAt("buttonPlay", "stakes" + occasion);
    lookAt("freeChipButton", "no-free-chips" + occasion);
    lookAt("moreGamesButton", "more-games" + occasion);
    press("menuButton");
    inspectScreen("menu" + occasion);
    lookAt("settingsMenuButton", "settings" + occasion);
    pressBack();
    run(0.3f);
    inspectScreen("exit" + occasion);
    pressBack();
    run(0.3f);

    qv::set<data::Money>(500, UserSeat);
    lookAt("buttonPlay", "out-of-money" + occasion);
  });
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

// From the last play to the results the table is looked at frame by frame: the hands laid open
// beside the middle, and Sort, which has nothing left to sort once the game is over.
TEST_F(Screens, TheLastPlayAndTheHandsLaidOpenLeaveEachOtherWhole) {
  const auto watchToTheResults = [&](const std::string& name) {
    for (int frame = 0; frame < 200 && !HasFailure() && !find("bettingButton"); frame += 4) {
      step(4);
      inspectScreen(qv::toString(name, "-", frame));
      const bool decided = find("finishingAnimation") != nullptr;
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
