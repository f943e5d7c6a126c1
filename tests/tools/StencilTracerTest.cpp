/*
 * Traces a shape of known size into runs, and checks their number, order, spacing and bounds, and
 * that impossible counts are refused.
 */
#include "tools/resources/StencilTracer.hpp"

#include <gtest/gtest.h>

namespace resources {
namespace {

// Two bars, in the columns 2 to 5 and 10 to 19, from row 10 up to row 89.
stage::Image bars() {
  stage::Image image(20, 100);
  for (int y = 10; y < 90; ++y) {
    // The gap between the bars has an alpha of 100, which must not count as part of the shape.
    // That leaves 4 + 10 = 14 pixels in each of 80 rows.
    for (int x = 2; x < 20; ++x) image.pixel(x, y)[3] = x <= 5 || x >= 10 ? 255 : 100;
  }
  return image;
}

TEST(StencilTracer, GivesExactlyTheCountInOrderEvenlyAndWithinTheShape) {
  // At 160 each bar has one run in each row; 161 forces a split, and 80 * 14 leaves one pixel to
  // each run.
  for (const int count : {4, 41, 159, 160, 161, 500, 80 * 14}) {
    SCOPED_TRACE(count);
    const auto runs = trace(bars(), count);
    ASSERT_EQ(std::ssize(runs), count);
    EXPECT_EQ(runs.front().row, 89);
    EXPECT_EQ(runs.back().row, 10);

    int covered = 0;
    // Ending at column -1 of the top row, this lets the first run pass the check of order.
    resources::Run previous{89, -1, -1};
    for (const auto& run : runs) {
      EXPECT_TRUE(run.row < previous.row || (run.row == previous.row && run.from > previous.to));
      EXPECT_LE(previous.row - run.row, 79 / (count / 2 - 1) + 1);
      EXPECT_LE(run.from, run.to);
      EXPECT_TRUE((run.from >= 2 && run.to <= 5) || (run.from >= 10 && run.to <= 19));
      covered += run.to - run.from + 1;
      previous = run;
    }
    EXPECT_EQ(covered == 80 * 14, count >= 160);
  }
}

TEST(StencilTracer, RefusesAShapeWithTooFewPixels) {
  // One run more than the shape has pixels.
  EXPECT_THROW(trace(bars(), 80 * 14 + 1), std::runtime_error);
  EXPECT_THROW(trace(stage::Image(9, 9), 1), std::runtime_error);
}

}  // namespace
}  // namespace resources
