/*
 * Seeds one Mersenne Twister on first use and shares it among all callers.
 */
#include "platform/stage/core/Random.hpp"

namespace stage {

std::mt19937& randomEngine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

}  // namespace stage
