/*
 * Scales fixed waiting and thinking times by the product of all the multipliers, and keeps the
 * thinking within the waiting.
 */
#include "Classes/interfaces/game-scene-mrvk/Pace.hpp"

#include <algorithm>
#include <array>

namespace morvantelisk {
namespace {

constexpr float BaseFactor = 0.55f;
constexpr float FullWait = 800;
constexpr std::array ThinkingSeconds{0.025f, 0.05f, 0.1f, 0.2f, 0.4f, 0.45f};  // by difficulty

std::chrono::milliseconds truncated(float milliseconds) {
  return std::chrono::milliseconds(static_cast<long long>(milliseconds));
}

}  // namespace

Pace Pace::compute(unsigned difficulty, const Multipliers& multipliers) {
  float factor = BaseFactor;
  for (const auto& [key, multiplier] : multipliers) factor *= multiplier;

  // A difficulty past the end takes the last entry: 5 and 9 both give 0.45 seconds.
  const float seconds =
      ThinkingSeconds[std::min<std::size_t>(difficulty, ThinkingSeconds.size() - 1)];
  // Without multipliers, 0.55 * 800 gives 440 ms of waiting, and difficulty 5 gives 247 ms of
  // thinking; a single multiplier of 0.3 cuts the waiting to 132 ms.
  const auto waiting = truncated(factor * FullWait);
  return {waiting, std::min(waiting, truncated(factor * seconds * 1000))};
}

}  // namespace morvantelisk
