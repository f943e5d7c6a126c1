#include <chrono>

#include "Classes/components/Preferences.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "platform/stage/scene/Director.hpp"
#include "tests/support/game/SlowDisk.hpp"
#include "tests/support/game/TableTest.hpp"

// The window closes, or the desktop asks the game to end: the game that is kept is the one that the
// player left, whole, and what the player is told of it is the truth.
namespace {

using namespace morvantelisk;
using thirteen::cards;
using thirteen::hands;

class Exit : public support::TableTest {
protected:
  static std::string savedGame() {
    const GameData_MRVK* game = Preferences::getInstance().getLastSavedGame(PointMode::CountCard);
    return game ? game->toString() : "";
  }

  // As `main` does once the window has closed.
  AppDelegate::Farewell end() {
    stage::director().end();
    return app.finishWrites();
  }

  support::SlowDisk disk;
};

// The computer to lead would have thought and played while the exit waited for a slow disk, and
// each such move would have been one more save to wait for.
TEST_F(Exit, NoMoveIsMadeAndNothingNewIsSavedWhileTheDiskIsWaitedFor) {
  launch();
  openTableAt(State(PointMode::CountCard, thirteen::quietDeal(), 1));
  disk.slowDown(std::chrono::milliseconds(1600));
  qv::set<data::StakeLevel>(2);
  const unsigned writes = Preferences::getInstance().countWrites();
  const std::string left = savedGame();

  EXPECT_EQ(end().untold, "");
  EXPECT_EQ(Preferences::getInstance().countWrites(), writes);
  EXPECT_EQ(savedGame(), left);
  EXPECT_TRUE(shows("save_pending", {"9"})) << "the notice says how long the game may wait";
}

// The user's last card ends the game, and the window closes before its results have gone out:
// they are paid, and written, before the verdict, and nothing is written after it.
TEST_F(Exit, AGameThatEndsAsTheWindowClosesIsKeptWithItsResults) {
  for (const int framesBetween : {0, 1}) {
    SCOPED_TRACE(framesBetween);
    launch({.money = 100'000});
    openTableAt(State(PointMode::CountCard, hands("3s", "4s 5s", "6s 7s", "8s 9s"), 0));
    ASSERT_TRUE(waitForTurn());
    pick(cards("3s"));
    click(centerOf(*find("playButton")));
    step(framesBetween);
    disk.slowDown(std::chrono::milliseconds(100));

    EXPECT_EQ(end().untold, "");
    disk.makeQuick();
    int writtenAfter = 0;
    Preferences::getInstance().watchWrites([&](const std::string&) { ++writtenAfter; });
    const long long paid = money();
    EXPECT_GT(paid, 100'000);
    quit();
    EXPECT_EQ(writtenAfter, 0);
    launch();
    EXPECT_EQ(money(), paid);
    EXPECT_FALSE(qv::get<data::CanContinue>());
  }
}

}  // namespace
