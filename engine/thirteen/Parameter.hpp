#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine_mrvk::thirteen {

// How hard a search tries.
struct Parameter {
  // Four threads for `time`. More time buys more guesses at the hidden hands, but slowly, so that
  // each guess is also searched more deeply.
  static Parameter forTime(std::chrono::milliseconds time);
  // A fixed amount of work, whatever the clock says.
  static Parameter forIterations(unsigned threads, unsigned treesPerThread, unsigned iterations);

  std::chrono::milliseconds timeLimit{};
  unsigned threadCount = 1;
  unsigned treesPerThread = 1;
  unsigned iterationLimit = 0;  // Of one tree.
  std::function<void(const std::string&)> logger;
};

}  // namespace engine_mrvk::thirteen
