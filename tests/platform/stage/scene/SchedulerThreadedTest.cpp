/*
 * Lets four threads post functions to a Scheduler while the main thread runs them in update, and
 * counts those that ran there.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/stage/scene/Scheduler.hpp"

namespace {

TEST(Scheduler, FunctionsPostedFromOtherThreadsRunOnceOnTheMainThread) {
  constexpr int Threads = 4;
  constexpr int Posts = 500;
  stage::Scheduler scheduler;
  const auto mainThread = std::this_thread::get_id();
  int runs = 0;
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < Threads; ++i) {
      threads.emplace_back([&] {
        for (int j = 0; j < Posts; ++j) {
          scheduler.post([&] { runs += std::this_thread::get_id() == mainThread; });
        }
      });
      scheduler.update(0);
    }
  }
  scheduler.update(0);
  scheduler.update(0);
  EXPECT_EQ(runs, Threads * Posts);
}

}  // namespace
