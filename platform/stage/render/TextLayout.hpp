#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/render/TextStyle.hpp"

namespace stage {

// A text broken into lines and placed in its box, in points from the box's lower-left corner.
struct TextLayout {
  struct Line {
    std::string text;
    Vec2 start;  // on the baseline
    float width = 0;
  };

  // Breaks at line feeds, then at spaces, and within a word only if that alone is too wide. A text
  // that shrinks to fit breaks a word rather than go below 9 points, unless it is smaller already.
  // Costs time in proportion to the text's length: each character is measured once, and a shrinking
  // text finds its size by halving.
  static TextLayout of(std::string_view text, const TextStyle& style);

  // As much of `text` as the style's area shows at `smallestSize`, with an ellipsis at its end if
  // that is not all of it. Only what could be shown is measured: a run of spaces is only skipped,
  // and nothing beyond is looked at, so the rest may be of any length.
  static std::string cut(std::string_view text, const TextStyle& style, float smallestSize);

  std::vector<Line> lines;
  float fontSize = 0;  // less than the style's if the text was shrunk
  Size box;
  Rect extent;  // of the lines, which may spill out of the box
};

}  // namespace stage
