/*
 * Two hooks work on one pair of numbers. The clock source moves `now` toward `until` at each look,
 * and the write fault sets `until` and holds the writer until `now` gets there. Both keep a copy
 * of the shared pointer, not `this`, so the numbers live as long as either hook does.
 */
#include "tests/support/game/SlowDisk.hpp"

#include <algorithm>
#include <thread>

#include "platform/stage/core/Clock.hpp"
#include "platform/stage/io/FileUtils.hpp"

namespace support {

using std::chrono::milliseconds;

SlowDisk::SlowDisk() {
  stage::SteadyClock::setSource([clock = clock_] {
    // A write of 120 ms begun at 0 makes the looks read 50, 100, 120, and then 120 again until
    // another write moves `until`.
    clock->now = std::min(clock->now + Look.count(), clock->until.load());
    return stage::SteadyClock::TimePoint{} + milliseconds(clock->now);
  });
}

SlowDisk::~SlowDisk() {
  makeQuick();
  stage::SteadyClock::setSource({});
}

void SlowDisk::slowDown(milliseconds each) {
  stage::files().setWriteFault([clock = clock_, each](stage::WriteStep step) {
    if (step != stage::WriteStep::Sync) return false;
    clock->until = clock->now + each.count();
    // Bounded, should nobody look at the clock.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (clock->now < clock->until && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(milliseconds(1));
    }
    return false;
  });
}

void SlowDisk::makeQuick() { stage::files().setWriteFault({}); }

}  // namespace support
