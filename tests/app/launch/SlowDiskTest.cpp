#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "Classes/common/dialogs/InfoDialog.hpp"
#include "Classes/components/DataIds.hpp"
#include "platform/stage/core/Clock.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "tests/support/game/GameTest.hpp"

namespace {

using namespace morvantelisk;
using stage::files;
using stage::SteadyClock;
using stage::WriteStep;
using std::chrono::milliseconds;

class SlowDisk : public support::GameTest {
protected:
  SlowDisk() {
    SteadyClock::setSource([disk = disk_] {
      disk->now = std::min(disk->now + Look.count(), disk->until.load());
      return SteadyClock::TimePoint{} + milliseconds(disk->now);
    });
  }
  ~SlowDisk() override {
    files().setWriteFault({});
    SteadyClock::setSource({});
  }

  // Every write takes `each` to reach the disk, by the exit's clock. That clock moves a step at
  // each look while a write is under way, and no further than its end, so a busy machine, whose
  // writer comes back late, makes the wait no longer.
  void slowDown(milliseconds each) {
    files().setWriteFault([disk = disk_, each](WriteStep step) {
      if (step != WriteStep::Sync) return false;
      disk->until = disk->now + each.count();
      // Bounded, should nobody look at the clock.
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (disk->now < disk->until && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(milliseconds(1));
      }
      return false;
    });
  }

private:
  // As often as the exit looks while it waits.
  static constexpr milliseconds Look{50};

  struct Disk {
    // In milliseconds.
    std::atomic<long long> now{0};
    std::atomic<long long> until{0};
  };
  std::shared_ptr<Disk> disk_ = std::make_shared<Disk>();
};

// The player who leaves is told why the game is still there, and it ends once the save is in.
TEST_F(SlowDisk, PastASecondTheExitSaysTheGameIsBeingSaved) {
  launch();
  step(3);
  slowDown(milliseconds(300));
  qv::set<data::StakeLevel>(2);
  EXPECT_EQ(app.finishWrites().untold, "");
  EXPECT_FALSE(find<InfoDialog>()) << "a notice for a save quicker than a second";

  slowDown(milliseconds(1600));
  qv::set<data::StakeLevel>(3);
  const AppDelegate::Farewell ending = app.finishWrites();
  EXPECT_EQ(ending.untold, "");
  EXPECT_FALSE(ending.isCutShort);
  ASSERT_TRUE(shows("save_pending", {"9"}));
  inspectScreen("slow-disk-at-exit");
}

}  // namespace
