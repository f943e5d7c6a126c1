#pragma once

#include <string>
#include <vector>

#include "platform/stage/io/Image.hpp"

namespace resources {

inline constexpr int SheetSide = 2048;

// A picture and, once packed, its place on a sheet, in pixels from the top left.
struct Frame {
  std::string name;
  stage::Image image;
  int x = 0;
  int y = 0;
  // The smallest text in it, in points; 0 for none.
  float lettering = 0;
};

using Sheet = std::vector<Frame>;

// Lays the frames out on as many sheets as they need, each with a pixel of its own all round.
// Throws if one is too large for a sheet.
std::vector<Sheet> pack(std::vector<Frame> frames);

// Each frame's edge is repeated in the pixel round it, so that filtering never blends in a
// neighbour or the empty sheet.
stage::Image draw(const Sheet& sheet);

// The property list that tells the game where the frames are, and how small their lettering is;
// how many sheets there are in all, so that a lost last sheet can be told from none; and which of
// them this is, so that one put in the place of another is told too.
std::string describe(const Sheet& sheet, std::size_t index, std::size_t sheetCount);

}  // namespace resources
