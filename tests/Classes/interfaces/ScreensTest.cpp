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

}  // namespace
