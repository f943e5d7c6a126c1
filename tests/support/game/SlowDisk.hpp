#pragma once

#include <atomic>
#include <chrono>
#include <memory>

namespace support {

// A disk on which every write takes a while to sync, by the clock that the exit measures its wait
// by (`stage::SteadyClock`). That clock moves a step at each look while a write is under way, and
// no further than the write's end, so a busy machine, whose writer comes back late, makes the wait
// no longer, nor shorter. While it lives, the exit's clock is this one.
class SlowDisk {
public:
  SlowDisk();
  ~SlowDisk();
  SlowDisk(const SlowDisk&) = delete;
  SlowDisk& operator=(const SlowDisk&) = delete;

  // Every write from now on takes `each` to reach the disk. A write that nobody waits for by the
  // exit's clock lets go after ten seconds.
  void slowDown(std::chrono::milliseconds each);
  // Writes reach the disk at once again.
  void makeQuick();

private:
  // As often as the exit looks while it waits.
  static constexpr std::chrono::milliseconds Look{50};

  struct Clock {
    // In milliseconds.
    std::atomic<long long> now{0};
    std::atomic<long long> until{0};
  };
  std::shared_ptr<Clock> clock_ = std::make_shared<Clock>();
};

}  // namespace support
