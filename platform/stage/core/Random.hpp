#pragma once

#include <concepts>
#include <random>

namespace stage {

// The main thread's random engine. It starts from the system's random device; tests seed it.
std::mt19937& randomEngine();

// A uniform draw from `low` to `high`, both included.
template <std::integral T>
T randomBetween(T low, T high) {
  return std::uniform_int_distribution<T>(low, high)(randomEngine());
}

template <std::floating_point T>
T randomBetween(T low, T high) {
  return std::uniform_real_distribution<T>(low, high)(randomEngine());
}

}  // namespace stage
