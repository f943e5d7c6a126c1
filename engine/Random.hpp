#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine_mrvk {

// Makes every later seed, and the calling thread's generators, follow from `seed`. With no value,
// seeds come from the system again.
void setRandomSeed(std::optional<std::uint32_t> seed);

// A fresh seed from the system's random device, unless `setRandomSeed` has taken over. Any thread.
std::uint32_t drawSeed();

// The current time in seconds, unless `setRandomSeed` has taken over. Any thread.
std::uint32_t drawClockSeed();

// The generators of one thread. No two threads share any, so a search takes no lock.
struct ThreadRandom {
  explicit ThreadRandom(std::uint32_t seed);

  // The calling thread's, seeded by `drawSeed` on first use. Assign to it to reseed.
  static ThreadRandom& get() {
    thread_local ThreadRandom random(drawSeed());
    return random;
  }

  std::mt19937 moveOrder;
  std::minstd_rand playout;
  std::minstd_rand redeal;
};

}  // namespace engine_mrvk
