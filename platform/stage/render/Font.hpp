#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

// How much of each pixel ink covers, 0 to 255, in rows from the top down.
struct Coverage {
  Coverage(int width, int height)
      : width(width), height(height), ink(static_cast<std::size_t>(width) * height) {}

  bool holds(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
  std::uint8_t& at(int x, int y) { return ink[static_cast<std::size_t>(y) * width + x]; }
  // Nothing outside the edges.
  std::uint8_t read(int x, int y) const {
    return holds(x, y) ? ink[static_cast<std::size_t>(y) * width + x] : 0;
  }

  int width;
  int height;
  std::vector<std::uint8_t> ink;
};

// A TrueType font, with a second one behind it for the signs that it lacks. Measures are in ems and
// hold at every size, so a text is laid out once and drawn at whatever density the window has.
class Font {
public:
  // A name that is no file among the resources gives the game's own font.
  static Font& named(const std::string& name);

  explicit Font(const std::string& file);
  ~Font();

  float getAscent() const;
  float getLineHeight() const;
  float measure(std::string_view line) const;

  // Inks one line of UTF-8 at `pixelsPerEm`, grown by `outline` pixels all round.
  void draw(Coverage& onto, std::string_view line, float pixelsPerEm, int outline, int left,
            int baseline) const;

private:
  class Face;
  struct Run;

  std::vector<Run> splitIntoRuns(std::string_view line) const;

  std::unique_ptr<Face> face_;
};

// Whether `byte` goes on a character of UTF-8 that an earlier byte began.
constexpr bool isContinuationByte(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace stage
