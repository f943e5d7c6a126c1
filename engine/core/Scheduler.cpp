/*
 * Runs named countdown timers from `process`. While the callbacks run, the timer table keeps its
 * shape: changes are parked in the two pending sets, and the next `flush` applies them.
 */
#include "engine/core/Scheduler.hpp"

#include "engine/core/ScopeExit.hpp"

namespace engine_mrvk::core {

void Scheduler::schedule(const std::string& name, const Callback& callback, Duration delay,
                         unsigned count) {
  (processing_ ? pendingAdditions_ : timers_)
      .try_emplace(name, CallbackInfo{delay, count, callback});
}

void Scheduler::scheduleOnce(const std::string& name, const Callback& callback, Duration delay) {
  schedule(name, callback, delay, 1);
}

void Scheduler::unschedule(const std::string& name) {
  if (processing_) {
    pendingRemovals_.insert(name);
  } else if (timers_.erase(name) == 0) {
    pendingAdditions_.erase(name);
  }
}

void Scheduler::process(Duration elapsed) {
  flush();
  processing_ = true;
  const ScopeExit endProcessing([this] { processing_ = false; });

  for (auto& [name, timer] : timers_) {
    if (pendingRemovals_.contains(name)) continue;  // Its owner may be gone.
    // With a delay of 50 and steps of 20, 30 and then 10 remain, and the third step fires.
    if (elapsed < timer.delay) {
      timer.delay -= elapsed;
      continue;
    }
    timer.delay = Duration::zero();
    // This only notes the removal, so the entry and its callback outlive the call below.
    if (--timer.count == 0) unschedule(name);
    timer.callback(elapsed);
  }
}

void Scheduler::flush() {
  // `merge` leaves behind additions whose name is taken; the next line drops them.
  timers_.merge(pendingAdditions_);
  pendingAdditions_.clear();
  for (const std::string& name : pendingRemovals_) timers_.erase(name);
  pendingRemovals_.clear();
}

}  // namespace engine_mrvk::core
