/*
 * Drives the scheduler with hand-made frame lengths instead of a clock and checks in which frame
 * each named timer fires. Callbacks write their name and the elapsed time they were given, and
 * run() adds a dot per frame, so ".a20." means nothing in the first frame and "a" in the second.
 */
#include "engine/core/Scheduler.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace engine_mrvk::core {
namespace {

using namespace std::chrono_literals;

class Timers : public testing::Test {
protected:
  Scheduler::Callback fireAs(const std::string& name) {
    return [this, name](auto elapsed) { fired_ += name + std::to_string(elapsed.count()); };
  }
  // What fired in each frame, a dot after each.
  std::string run(std::initializer_list<int> frames) {
    for (const int frame : frames) {
      scheduler_.process(std::chrono::milliseconds(frame));
      fired_ += '.';
    }
    // Empties the record but not the scheduler, so timers carry on into the next run.
    return std::exchange(fired_, {});
  }

  Scheduler scheduler_;
  std::string fired_;
};

TEST_F(Timers, FireOnEveryFrameOnceTheirDelayHasRunOut) {
  scheduler_.schedule("a", fireAs("a"), 50ms, 2);
  // 30 + 20 reaches the delay. The callback gets the length of the frame, not the total, and its
  // two firings need no second delay.
  EXPECT_EQ(run({30, 20, 0, 9}), ".a20.a0..");
}

TEST_F(Timers, ANameKeepsItsFirstTimerUntilItIsFree) {
  scheduler_.scheduleOnce("a", fireAs("first"), 100ms);
  scheduler_.scheduleOnce("a", fireAs("second"), 0ms);
  EXPECT_EQ(run({60, 60, 60}), ".first60..");
  scheduler_.scheduleOnce("a", fireAs("third"), 0ms);
  EXPECT_EQ(run({1}), "third1.");
}

TEST_F(Timers, WhatACallbackSchedulesStartsWithTheNextFrame) {
  const auto start = [&](auto) {
    scheduler_.scheduleOnce("b", fireAs("b"), 10ms);
    scheduler_.scheduleOnce("withdrawn", fireAs("withdrawn"), 0ms);
    scheduler_.unschedule("z");
  };
  scheduler_.scheduleOnce("a", start, 0ms);
  scheduler_.schedule("z", fireAs("z"), 0ms, Scheduler::Forever);
  // b would fire here as b50 if the current frame counted for it. z is due in this frame too, but
  // is withdrawn first.
  EXPECT_EQ(run({50}), ".");
  scheduler_.unschedule("withdrawn");
  EXPECT_EQ(run({10, 10}), "b10..");
}

}  // namespace
}  // namespace engine_mrvk::core
