#pragma once

#include <functional>
#include <optional>

#include "platform/stage/core/Counted.hpp"

namespace stage {

class Node;

// Something that happens to a node over time. One action runs on one node at a time, and may be
// started again once it has finished.
class Action : public Counted {
public:
  virtual float getDuration() const = 0;

  virtual void startWithTarget(Node* target) { target_ = target; }

  // Runs for up to `seconds`. Once the action has finished, returns the time that it did not need.
  virtual std::optional<float> advance(float seconds) = 0;

  // Breaks the action off where it is, even from inside one of its own steps.
  virtual void stop() { target_ = nullptr; }

  // Null before the start and after a stop.
  Node* getTarget() const { return target_; }

private:
  Node* target_ = nullptr;
};

// Bends progress in time, 0 to 1, into progress of the change, which may overshoot.
using Easing = std::function<float(float)>;

// An action that changes its target steadily over a fixed time; with none, in one step.
class Tween : public Action {
public:
  explicit Tween(float duration = 0) : duration_(duration) {}

  float getDuration() const override { return duration_; }

  // Returns this action, as in `moveTo(0.5f, center)->eased(easing::elasticOut(0.3f))`.
  Tween* eased(Easing easing);

  void startWithTarget(Node* target) override;
  std::optional<float> advance(float seconds) override;

  // Called once a frame with the eased progress, and last with exactly 1.
  virtual void update(float progress) = 0;

private:
  float duration_;
  float elapsed_ = 0;
  Easing easing_;
};

}  // namespace stage
