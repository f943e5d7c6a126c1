/*
 * Packs pictures into square sheets, draws each sheet as one image and writes a property list of
 * where its frames lie. pack settles the positions that draw and describe then read, so it has to
 * run first. Its positions leave out the margin, which draw fills with copies of each frame's
 * edge.
 */
#include "tools/resources/Sheets.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/stage/io/PropertyList.hpp"

namespace resources {
namespace {

constexpr int Margin = 1;

// A free part of a sheet.
struct Space {
  std::size_t sheet = 0;
  int x = 0;
  int y = 0;
  int width = SheetSide;
  int height = SheetSide;
};

}  // namespace

// The tallest frames go first, each into the corner of the lowest space that holds it. That leaves
// one space beside the frame and one below the two.
std::vector<Sheet> pack(std::vector<Frame> frames) {
  std::ranges::stable_sort(frames, std::greater{},
                           [](const Frame& frame) { return frame.image.height(); });
  std::vector<Sheet> sheets;
  std::vector<Space> spaces;
  for (Frame& frame : frames) {
    const int width = frame.image.width() + 2 * Margin;
    const int height = frame.image.height() + 2 * Margin;
    if (std::max(width, height) > SheetSide) {
      throw std::runtime_error(frame.name + " is too large for a sheet");
    }

    // With the lowest spaces first, the first one that fits wastes the least height. Sheets share
    // this one list, so a later frame can still fill a gap in an earlier sheet.
    std::ranges::stable_sort(spaces, {}, &Space::height);
    auto fitting = std::ranges::find_if(
        spaces, [&](const Space& space) { return space.width >= width && space.height >= height; });
    if (fitting == spaces.end()) {
      // The insertion may move the vector, so the iterator is taken anew. The new space covers a
      // whole sheet, whose index is the count before it is added.
      fitting = spaces.insert(fitting, {.sheet = sheets.size()});
      sheets.emplace_back();
    }
    // This is a copy because the entry is overwritten next and push_back may move it. On a new
    // sheet, a 100 by 50 frame takes 102 by 52, which leaves 1946 by 52 beside it and 2048 by 1996
    // below.
    const Space space = *fitting;
    *fitting = {space.sheet, space.x + width, space.y, space.width - width, height};
    spaces.push_back({space.sheet, space.x, space.y + height, space.width, space.height - height});

    frame.x = space.x + Margin;
    frame.y = space.y + Margin;
    sheets[space.sheet].push_back(std::move(frame));
  }
  return sheets;
}

stage::Image draw(const Sheet& sheet) {
  constexpr std::size_t Pixel = stage::Image::BytesPerPixel;
  int bottom = 0;  // The game would decode and keep every empty row below.
  for (const Frame& frame : sheet)
    bottom = std::max(bottom, frame.y + frame.image.height() + Margin);
  stage::Image page(SheetSide, bottom);
  for (const auto& [name, image, left, top, lettering] : sheet) {
    const std::size_t rowSize = image.width() * Pixel;
    for (int y = -Margin; y < image.height() + Margin; ++y) {
      // Rows -1 and height() are clamped to the first and last row, which fills the margin above
      // and below, corners included.
      const std::uint8_t* from = image.pixel(0, std::clamp(y, 0, image.height() - 1));
      std::uint8_t* to = page.pixel(left, top + y);
      std::memcpy(to - Pixel, from, Pixel);
      std::memcpy(to, from, rowSize);
      std::memcpy(to + rowSize, from + rowSize - Pixel, Pixel);
    }
  }
  return page;
}

std::string describe(const Sheet& sheet, std::size_t index, std::size_t sheetCount) {
  stage::ValueMap frames;
  for (const auto& [name, image, x, y, lettering] : sheet) {
    stage::ValueMap place{{"x", x}, {"y", y}, {"width", image.width()}, {"height", image.height()}};
    if (lettering > 0) place["lettering"] = lettering;
    frames[name] = std::move(place);
  }
  return stage::writePropertyList({{"frames", frames},
                                   {"sheet", static_cast<int>(index)},
                                   {"sheets", static_cast<int>(sheetCount)}});
}

}  // namespace resources
