#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace resources {

// Runs a program from the PATH, without a shell, and throws unless it succeeds.
void run(const std::vector<std::string>& command);

// Calls `job` with each index below `count`, on every core. If one throws, so does this, once the
// others have ended.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace resources
