#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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

  // The game's own font and the one behind it, which every text needs.
  static std::vector<std::string> builtInFiles();

  // False if the file is missing or is no font: such a font measures and draws nothing.
  bool isUsable() const { return face_ != nullptr; }

  float getAscent() const;
  float getLineHeight() const;
  // The room that `draw` gives the line: the characters' advances and the kerning of each with the
  // one before it, each looked up once a run, so that a line costs time in proportion to its
  // length.
  float measure(std::string_view line) const;
  float advance(char32_t code) const;
  // What `right` moves by after `left`, besides its advance: less than 0 where the pair is set
  // closer. Nothing between characters that come from different fonts, which are drawn apart.
  float kerning(char32_t left, char32_t right) const;

  // Inks one line of UTF-8 at `pixelsPerEm`, grown by `outline` pixels all round.
  void draw(Coverage& onto, std::string_view line, float pixelsPerEm, int outline, int left,
            int baseline) const;

private:
  class Face;
  struct Run;

  std::vector<Run> splitIntoRuns(std::string_view line) const;
  const Face* faceFor(char32_t code) const;

  std::unique_ptr<Face> face_;
  // By code for the alphabets that the game writes in, and by a map for the rest; negative where
  // not yet looked up.
  mutable std::vector<float> advances_;
  mutable std::map<char32_t, float> rareAdvances_;
  // Kerning, in a table for the first characters of those alphabets to be met, which give a text
  // all of its pairs, and by a map for the rest; NaN where not yet looked up.
  mutable std::vector<std::uint8_t> pairSlots_;
  mutable std::uint8_t slotsTaken_ = 0;
  mutable std::vector<float> commonPairs_;
  mutable std::unordered_map<std::uint64_t, float> rarePairs_;
};

// Whether `byte` goes on a character of UTF-8 that an earlier byte began.
constexpr bool isContinuationByte(char byte) { return (byte & 0xC0) == 0x80; }

// Takes one character off the front of `text`, which must not be empty.
char32_t takeCharacter(std::string_view& text);

}  // namespace stage
