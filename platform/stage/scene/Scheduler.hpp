#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/stage/scene/Subscription.hpp"

namespace stage {

// Frame times are floats, so thirty sixtieths may fall short of half a second by this much.
inline constexpr float TimeTolerance = 1e-4f;

// Gets the seconds since its timer last fired.
using TimerCallback = std::function<void(float seconds)>;

// The frame clock. Timers fire in the order in which they were made, at most once a frame, and
// never in the update that made them. A paused timer's time stands still.
class Scheduler {
public:
  // Calls `callback` every `interval` seconds, the first time after one interval; 0 is every frame.
  Subscription schedule(TimerCallback callback, float interval = 0, Node* owner = nullptr);

  // Runs `task` on the main thread at the next update. Any thread may call this.
  void post(std::function<void()> task);

  void update(float seconds);

  // Destroys the posted tasks unrun.
  void dropPosted();

private:
  struct Timer;

  std::vector<std::function<void()>> takePosted();

  SubscriberList<Timer> timers_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace stage
