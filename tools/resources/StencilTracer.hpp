#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/stage/io/Image.hpp"

namespace resources {

// Stencils are measured in thousandths of their picture, so they are traced at this size.
inline constexpr int StencilSide = 1000;

// A stretch of one row that lies within the shape, ends included. Rows count from the bottom.
struct Run {
  int row = 0;
  int from = 0;
  int to = 0;

  bool operator==(const Run&) const = default;
};

// Exactly `count` runs that cover what is opaque in `shape` as evenly as so many can: from the top
// row down, from left to right, and never overlapping. Throws if the shape has too few pixels.
std::vector<Run> trace(const stage::Image& shape, std::size_t count);

// A line for each run: from * 10000 + to, a space, and the row.
std::string describe(const std::vector<Run>& runs);

}  // namespace resources
