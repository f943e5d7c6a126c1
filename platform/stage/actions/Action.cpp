/*
 * Keeps a tween's clock: starting sets it to zero, and advance() adds the frame's time and passes
 * the progress to update().
 */
#include "platform/stage/actions/Action.hpp"

#include <algorithm>

#include "platform/stage/scene/Scheduler.hpp"

namespace stage {

Tween* Tween::eased(Easing easing) {
  easing_ = std::move(easing);
  return this;
}

void Tween::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

std::optional<float> Tween::advance(float seconds) {
  elapsed_ += seconds;
  const float leftOver = elapsed_ - duration_;
  // Tested before the division below, which a duration of 0 therefore never reaches.
  if (leftOver + TimeTolerance >= 0) {
    update(1);
    // A tween of 0.5 seconds that has run for 0.7 gives back 0.2 for the next step to use.
    return std::max(leftOver, 0.0f);
  }
  const float progress = elapsed_ / duration_;
  update(easing_ ? easing_(progress) : progress);
  return std::nullopt;
}

}  // namespace stage
