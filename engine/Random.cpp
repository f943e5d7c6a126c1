/*
 * Gives out seeds, either from the system or from one generator that all threads share under a
 * lock.
 */
#include "engine/Random.hpp"

#include <ctime>
#include <mutex>

namespace engine_mrvk {

namespace {

std::mutex fixedSeedsMutex;
std::optional<std::mt19937> fixedSeeds;

std::optional<std::uint32_t> drawFixedSeed() {
  const std::scoped_lock lock(fixedSeedsMutex);
  if (!fixedSeeds) return std::nullopt;
  return static_cast<std::uint32_t>((*fixedSeeds)());
}

}  // namespace

void setRandomSeed(std::optional<std::uint32_t> seed) {
  ThreadRandom& random = ThreadRandom::get();  // First, since its first use draws a seed.
  {
    const std::scoped_lock lock(fixedSeedsMutex);
    fixedSeeds = seed ? std::optional(std::mt19937(*seed)) : std::nullopt;
  }
  // Outside the block above, since `drawSeed` takes the same mutex, which a thread cannot lock
  // twice. Generators that other threads already have stay as they are.
  random = ThreadRandom(drawSeed());
}

std::uint32_t drawSeed() {
  if (const auto seed = drawFixedSeed()) return *seed;
  return std::random_device()();
}

std::uint32_t drawClockSeed() {
  return drawFixedSeed().value_or(static_cast<std::uint32_t>(std::time(nullptr)));
}

// `moveOrder` is declared first, so it is ready to seed the other two.
ThreadRandom::ThreadRandom(std::uint32_t seed)
    : moveOrder(seed), playout(moveOrder()), redeal(moveOrder()) {}

}  // namespace engine_mrvk
