#include <chrono>
#include <thread>

#include "Classes/components/DataIds.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "tests/support/game/GameTest.hpp"

namespace {

using namespace morvantelisk;
using stage::files;
using stage::WriteStep;

class SlowDisk : public support::GameTest {
protected:
  ~SlowDisk() override { files().setWriteFault({}); }

  // Every write takes that long to reach the disk.
  static void slowDown(std::chrono::milliseconds each) {
    files().setWriteFault([each](WriteStep step) {
      if (step == WriteStep::Sync) std::this_thread::sleep_for(each);
      return false;
    });
  }
};

// The player who leaves is told why the game is still there, and it ends once the save is in.
TEST_F(SlowDisk, PastASecondTheExitSaysTheGameIsBeingSaved) {
  launch();
  step(3);
  slowDown(std::chrono::milliseconds(300));
  qv::set<data::StakeLevel>(2);
  EXPECT_EQ(app.finishWrites().untold, "");
  EXPECT_FALSE(shows("save_pending", {"9"}));

  slowDown(std::chrono::milliseconds(1600));
  qv::set<data::StakeLevel>(3);
  const AppDelegate::Farewell ending = app.finishWrites();
  EXPECT_EQ(ending.untold, "");
  EXPECT_FALSE(ending.isCutShort);
  ASSERT_TRUE(shows("save_pending", {"9"}));
  inspectScreen("slow-disk-at-exit");
}

}  // namespace
