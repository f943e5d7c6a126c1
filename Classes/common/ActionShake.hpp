#pragma once

#include <algorithm>

#include "platform/stage/actions/Action.hpp"

namespace morvantelisk {

// Jolts a node whose resting place is its parent's origin, by up to about `magnitude` points.
class ActionShake : public stage::Tween {
public:
  static ActionShake* create(float seconds = 0.8f, float speed = 6, float magnitude = 4) {
    return stage::make<ActionShake>(seconds, speed, magnitude);
  }
  ActionShake(float seconds, float speed, float magnitude)
      : Tween(seconds), speed_(speed), magnitude_(magnitude) {}

  void update(float progress) override;

  // The share of the magnitude at `time`, from 0 to 1 of the shake: whole for the first half, and
  // then fading to nothing.
  static float envelope(float time) { return std::min(2 - 2 * time, 1.0f); }

  // Value noise, from -1 to 1 at the points of the lattice.
  static double noise(double x, double y);

private:
  float speed_;
  float magnitude_;
};

}  // namespace morvantelisk
