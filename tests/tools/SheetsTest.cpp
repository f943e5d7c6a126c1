/*
 * Checks that packing loses, repeats or crowds no frame, and that drawing a sheet surrounds a
 * frame with copies of its edge pixels.
 */
#include "tools/resources/Sheets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace resources {
namespace {

TEST(Sheets, EveryFrameLandsOnceWithinASheetAndTwoPixelsFromTheNext) {
  // The fixed seed gives the same sizes on every run, so a failure can be repeated.
  std::mt19937 random(13);
  const auto side = [&] { return static_cast<int>(1 + random() % 400); };
  // This frame just fits, with one pixel left free on each side.
  std::vector<Frame> frames{{"largest", stage::Image(SheetSide - 2, SheetSide - 2)}};
  for (int i = 0; i < 200; ++i) frames.push_back({std::to_string(i), {side(), side()}});

  const std::vector<Sheet> sheets = pack(std::move(frames));
  EXPECT_LE(sheets.size(), 4u);
  std::multiset<std::string> names;
  const auto right = [](const Frame& frame) { return frame.x + frame.image.width(); };
  const auto bottom = [](const Frame& frame) { return frame.y + frame.image.height(); };
  for (const Sheet& sheet : sheets) {
    for (const Frame& a : sheet) {
      names.insert(a.name);
      EXPECT_TRUE(a.x >= 1 && a.y >= 1 && right(a) < SheetSide && bottom(a) < SheetSide) << a.name;
      for (const Frame& b : sheet) {
        // The largest of the four distances counts, since frames need to be apart along one axis
        // only. It is negative if they overlap.
        const int gap =
            std::max({b.x - right(a), a.x - right(b), b.y - bottom(a), a.y - bottom(b)});
        EXPECT_TRUE(&a == &b || gap >= 2) << a.name << " and " << b.name;
      }
    }
  }
  EXPECT_EQ(names.size(), 201u);
  // The multiset counts repeats and the set does not, so together they show that no name is
  // missing or doubled.
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 201u);
  EXPECT_THROW(pack({{"wide", stage::Image(SheetSide - 1, 1)}}), std::runtime_error);
}

TEST(Sheets, EdgesAreRepeatedOnePixelOutwards) {
  stage::Image image(2, 2);
  for (int i = 0; i < 4; ++i) *image.pixel(i % 2, i / 2) = static_cast<std::uint8_t>('a' + i);
  const stage::Image page = draw({{"frame", image, 1, 1}});

  std::string corner;
  // Reads five columns of four rows, showing empty pixels as dots. The 2 by 2 frame at (1, 1)
  // fills 4 by 4 pixels with its border, and the fifth column stays empty.
  for (int i = 0; i < 20; ++i) corner += std::max<char>(*page.pixel(i % 5, i / 5), '.');
  EXPECT_EQ(corner, "aabb.aabb.ccdd.ccdd.");
  EXPECT_EQ(page.height(), 4);
}

}  // namespace
}  // namespace resources
