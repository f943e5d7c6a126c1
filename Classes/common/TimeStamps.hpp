#pragma once

#include <algorithm>
#include <limits>

#include "platform/stage/core/Clock.hpp"

namespace morvantelisk {

inline constexpr long long SecondsPerDay = 86'400;

// The seconds since a stored time; negative if the clock was set back. No stamp makes it overflow.
inline long long secondsSince(long long stamp) {
  constexpr long long Farthest = std::numeric_limits<long long>::max() / 2;
  return stage::WallClock::secondsSince1970() - std::clamp(stamp, -Farthest, Farthest);
}

}  // namespace morvantelisk
