/*
 * Moves a node to a noisy offset at each step of the tween and puts it back at the origin when the
 * shared clock runs out. `update` reads `noise`, which blends the fixed pseudo-random values of
 * `latticeValue`, and scales the result by `envelope`.
 */
#include "Classes/common/ActionShake.hpp"

#include <cmath>
#include <cstdint>

#include "platform/stage/core/Random.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/scene/Node.hpp"

namespace morvantelisk {
namespace {

// One clock for all shakes. It adds up progress, not time, so a shake comes as a few short jolts.
struct ShakeClock {
  float accumulated = 0;
};

float latticeValue(int x, int y) {
  // Unsigned on purpose: the products below overflow, which wraps for unsigned numbers but is
  // undefined for signed ones.
  std::uint32_t n = static_cast<std::uint32_t>(x) + 57 * static_cast<std::uint32_t>(y);
  n ^= n << 13;
  const std::uint32_t hash = (n * (n * n * 60493 + 19990303) + 1376312589) & 0x7fffffff;
  // The mask leaves 31 bits, so dividing by 2^30 gives 0 to just under 2, and the result runs from
  // 1 down to about -1.
  return static_cast<float>(1 - hash / 1073741824.0);
}

}  // namespace

double ActionShake::noise(double x, double y) {
  const int column = static_cast<int>(x);
  const int row = static_cast<int>(y);
  const auto along = [&](int line) {
    return std::lerp(latticeValue(column, line), latticeValue(column + 1, line),
                     static_cast<float>(x - column));
  };
  // Blends along two neighbouring rows, then between them. At x = 2.25, y = 0 the result is 0.75
  // of the value at column 2 and 0.25 of that at column 3.
  return std::lerp(along(row), along(row + 1), static_cast<float>(y - row));
}

void ActionShake::update(float progress) {
  const double start = stage::randomBetween(-1000.0, 1000.0);
  stage::Node* node = getTarget();
  if (!node) return;

  float& accumulated = stage::shared<ShakeClock>().accumulated;
  accumulated += progress;
  // If progress grows by 1/48 a call and the duration is 0.8, the sum reaches 45/48 at the ninth
  // call and the jolt ends there.
  if (accumulated >= getDuration()) {
    accumulated = 0;
    node->unscheduleUpdate();
    return node->setPosition({});
  }
  const float time = accumulated / getDuration();
  // Time is below 1 here, since the end returned above. At 0.75 the envelope is 0.5, so a
  // magnitude of 4 gives 2.
  const float amplitude = magnitude_ * envelope(time);
  const double place = start + speed_ * time;
  const auto offset = [&](double value) { return amplitude * static_cast<float>(2 * value - 1); };
  node->setPosition({offset(noise(place, 0)), offset(noise(0, place))});
}

}  // namespace morvantelisk
