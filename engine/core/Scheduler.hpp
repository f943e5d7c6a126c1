#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>

namespace engine_mrvk::core {

// The engine's clock: named timers that advance only through `process`, so that whatever pauses the
// game table freezes them too. Callbacks may schedule and unschedule; the table itself changes at
// the next `flush`. Main thread only.
class Scheduler {
public:
  using Duration = std::chrono::milliseconds;
  using Callback = std::function<void(Duration elapsed)>;

  static constexpr unsigned Forever = std::numeric_limits<unsigned>::max();

  // The timer fires once `delay` has been processed and then on every `process`, `count` times in
  // all. A name that is taken keeps its timer.
  void schedule(const std::string& name, const Callback& callback, Duration delay, unsigned count);
  void scheduleOnce(const std::string& name, const Callback& callback, Duration delay);
  void unschedule(const std::string& name);

  void process(Duration elapsed);
  // Applies the additions, then the removals, that callbacks asked for. `process` begins with it.
  void flush();

private:
  struct CallbackInfo {
    Duration delay;
    unsigned count;
    Callback callback;
  };

  bool processing_ = false;
  std::map<std::string, CallbackInfo> timers_;
  std::map<std::string, CallbackInfo> pendingAdditions_;
  std::set<std::string> pendingRemovals_;
};

}  // namespace engine_mrvk::core
