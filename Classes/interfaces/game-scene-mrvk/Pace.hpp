#pragma once

#include <chrono>
#include <map>
#include <string>

namespace morvantelisk {

// How long a computer's turn takes, and how much of that it may spend on thinking.
struct Pace {
  std::chrono::milliseconds waiting;
  std::chrono::milliseconds thinking;

  // Factors below 1 make the game faster.
  using Multipliers = std::map<std::string, float>;
  static Pace compute(unsigned difficulty, const Multipliers& multipliers);
};

}  // namespace morvantelisk
