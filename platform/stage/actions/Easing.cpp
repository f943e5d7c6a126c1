#include "platform/stage/actions/Easing.hpp"

#include <cmath>
#include <numbers>

namespace stage::easing {
namespace {

// A cosine that starts at 1 and has lost all but a thousandth of its height at 1.
float dyingSwing(float time, float period) {
  return std::exp2(-10 * time) * std::cos(2 * std::numbers::pi_v<float> * time / period);
}

}  // namespace

Easing in(float rate) {
  return [rate](float time) { return std::pow(time, rate); };
}

Easing backIn() {
  constexpr float TenPercentBack = 1.70158f;
  return [](float time) { return time * time * (time + TenPercentBack * (time - 1)); };
}

Easing elasticOut(float period) {
  return [period](float time) { return 1 - dyingSwing(time, period); };
}

Easing elasticInOut(float period) {
  return [period](float time) {
    const float swing = dyingSwing(std::abs(2 * time - 1), period) / 2;
    return time < 0.5f ? swing : 1 - swing;
  };
}

}  // namespace stage::easing
