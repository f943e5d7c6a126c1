/*
 * Drives timers and posted tasks from one update per frame, with a lock around the posted queue
 * alone.
 */
#include "platform/stage/scene/Scheduler.hpp"

#include "platform/stage/core/Census.hpp"
#include "platform/stage/scene/Node.hpp"

namespace stage {

struct Scheduler::Timer : Subscriber {
  Timer(Node* owner, TimerCallback callback, float interval)
      : Subscriber(owner), callback(std::move(callback)), interval(interval) {}

  TimerCallback callback;
  float interval;
  float elapsed = 0;
  ListenerCount counted;
};

Subscription Scheduler::schedule(TimerCallback callback, float interval, Node* owner) {
  return timers_.add(owner, std::move(callback), interval);
}

void Scheduler::post(std::function<void()> task) {
  const std::scoped_lock lock(postedMutex_);
  posted_.push_back(std::move(task));
}

void Scheduler::update(float seconds) {
  // Taken before the tasks run, so a timer that a task makes waits for the next update.
  const auto timers = timers_.snapshot();
  // Runs outside the lock, so a task may post another, which then waits for the next update.
  for (const auto& task : takePosted()) task();

  for (const auto& entry : timers) {
    const auto timer = entry.lock();
    if (!timer || !timer->isActive()) continue;
    timer->elapsed += seconds;
    if (timer->elapsed + TimeTolerance < timer->interval) continue;
    const Ptr<Node> alive = timer->owner();
    // The time is reset before the call and an overrun is not carried over: at interval 0.5, an
    // elapsed 0.6 is reported as 0.6 and counting restarts at 0.
    timer->callback(std::exchange(timer->elapsed, 0.0f));
  }
}

void Scheduler::dropPosted() { takePosted(); }

std::vector<std::function<void()>> Scheduler::takePosted() {
  const std::scoped_lock lock(postedMutex_);
  return std::exchange(posted_, {});
}

}  // namespace stage
