#include <chrono>

#include "Classes/common/dialogs/InfoDialog.hpp"
#include "Classes/components/DataIds.hpp"
#include "tests/support/game/GameTest.hpp"
#include "tests/support/game/SlowDisk.hpp"

namespace {

using namespace morvantelisk;
using std::chrono::milliseconds;

class SlowDisk : public support::GameTest {
protected:
  support::SlowDisk disk;
};

// The player who leaves is told why the game is still there, and it ends once the save is in.
TEST_F(SlowDisk, PastASecondTheExitSaysTheGameIsBeingSaved) {
  launch();
  step(3);
  disk.slowDown(milliseconds(300));
  qv::set<data::StakeLevel>(2);
  EXPECT_EQ(app.finishWrites().untold, "");
  EXPECT_FALSE(find<InfoDialog>()) << "a notice for a save quicker than a second";

  disk.slowDown(milliseconds(1600));
  qv::set<data::StakeLevel>(3);
  const AppDelegate::Farewell ending = app.finishWrites();
  EXPECT_EQ(ending.untold, "");
  EXPECT_FALSE(ending.isCutShort);
  ASSERT_TRUE(shows("save_pending", {"9"}));
  inspectScreen("slow-disk-at-exit");
}

}  // namespace
