/*
 * Checks the measured size of the smallest text against small SVG pictures, through nested
 * transforms, view box scaling and malformed input.
 */
#include "tools/resources/Lettering.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace resources {
namespace {

// The size is what is drawn: each group's scale and the view box count, a rotation does not.
TEST(Lettering, TheSmallestTextIsMeasuredAsDrawn) {
  struct Case {
    const char* inside;
    float expected;
  };
  // Only vertical growth counts: scale(2 0.5) turns 20 into 10. In the last case the text is
  // turned by 90 degrees, so its height lies along x, where the matrix shrinks 10 to 6.
  for (
      const auto& [inside, expected] : {
          Case{"", 0},
          Case{R"svg(<text font-size="12">A</text><text font-size="9.5">B</text>)svg", 9.5f},
          Case{
              R"svg(<g transform="translate(4 5) scale(0.5)"><text font-size="20">A</text></g>)svg",
              10},
          Case{R"svg(<g transform="scale(2 0.5)"><text font-size="20">A</text></g>)svg", 10},
          Case{
              R"svg(<text font-size="10" transform="matrix(0.6 0 0 1 3 0) rotate(90)">A</text>)svg",
              6},
      }) {
    SCOPED_TRACE(inside);
    // The height equals that of the view box, so the picture itself adds no scale.
    const std::string svg =
        std::string(R"svg(<svg width="100" height="50" viewBox="0 0 100 50">)svg") + inside +
        "</svg>";
    EXPECT_FLOAT_EQ(smallestLettering(svg), expected);
  }
  // Here 50 units of the view box are drawn 25 points high, which halves 12 to 6.
  EXPECT_FLOAT_EQ(smallestLettering(R"svg(<svg width="50" height="25" viewBox="0 0 100 50">)svg"
                                    R"svg(<text font-size="12">A</text></svg>)svg"),
                  6);
  EXPECT_THROW(smallestLettering("<svg><text>"), std::runtime_error);
}

}  // namespace
}  // namespace resources
