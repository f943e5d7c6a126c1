/*
 * Sets the limits of a search, either from a time or from a fixed amount of work.
 */
#include "engine/thirteen/Parameter.hpp"

#include <algorithm>
#include <cmath>

namespace engine_mrvk::thirteen {

Parameter Parameter::forTime(std::chrono::milliseconds time) {
  constexpr double TreeGrowth = 0.35;
  // At least one, so that zero or negative time still gives one tree per thread; 1000 ms gives
  // 1000^0.35, cut down to 11.
  const double milliseconds = std::max(static_cast<double>(time.count()), 1.0);
  return {.timeLimit = time,
          .threadCount = 4,
          .treesPerThread = static_cast<unsigned>(std::pow(milliseconds, TreeGrowth)),
          .iterationLimit = 50'000};
}

Parameter Parameter::forIterations(unsigned threads, unsigned treesPerThread, unsigned iterations) {
  return {.timeLimit = std::chrono::years(1),
          .threadCount = threads,
          .treesPerThread = treesPerThread,
          .iterationLimit = iterations};
}

}  // namespace engine_mrvk::thirteen
