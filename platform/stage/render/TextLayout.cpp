#include "platform/stage/render/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/stage/render/Font.hpp"

namespace stage {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
// Between the sizes that shrinking tries.
constexpr float ShrinkStep = 0.5f;
constexpr float SmallestFontSize = 2;
// Below this a player squints: a word that does not fit at it is broken rather than shrunk further.
constexpr float ReadableFontSize = 9;
constexpr std::string_view Ellipsis = "…";
// No character of the game's fonts is narrower, in ems, save those that draw nothing.
constexpr float NarrowestCharacter = 0.1f;
constexpr std::size_t LongestCharacter = 4;  // in bytes of UTF-8

// The text measured once: where each character starts, and the room that all before it take, with
// the kerning of each character with the one before it, in ems. The width of any run of characters,
// which its first character's kerning has no part in, is then a subtraction, whatever the size of
// the letters.
class MeasuredText {
public:
  MeasuredText(std::string_view text, const Font& font) : text_(text), font_(font) {
    starts_.reserve(text.size() + 1);
    edges_.reserve(text.size() + 1);
    float width = 0;
    char32_t previous = 0;
    for (std::string_view rest = text; !rest.empty();) {
      starts_.push_back(text.size() - rest.size());
      edges_.push_back(width);
      const char32_t code = takeCharacter(rest);
      if (starts_.size() > 1) width += font.kerning(previous, code);
      width += font.advance(code);
      previous = code;
    }
    starts_.push_back(text.size());
    edges_.push_back(width);
  }

  std::string_view text() const { return text_; }
  std::size_t characters() const { return starts_.size() - 1; }
  // Of character `index`, or the end of the text.
  std::size_t byteAt(std::size_t index) const { return starts_[index]; }
  char firstByteOf(std::size_t index) const { return text_[starts_[index]]; }
  float widthOf(std::size_t from, std::size_t to) const {
    return to > from ? edges_[to] - edges_[from] - kerningBefore(from) : 0;
  }
  char32_t codeAt(std::size_t index) const {
    std::string_view character = text_.substr(starts_[index]);
    return takeCharacter(character);
  }
  // Of character `index` with the one before it. Only a line's first character is asked for, again
  // and again, so that one alone is kept rather than one for each character.
  float kerningBefore(std::size_t index) const {
    if (index != kernedAt_) {
      kernedAt_ = index;
      kerning_ =
          index > 0 && index < characters() ? font_.kerning(codeAt(index - 1), codeAt(index)) : 0;
    }
    return kerning_;
  }

  // The first character from `from` on, and before `to`, that is `byte`, or `to`. The byte is plain
  // ASCII, which in UTF-8 only ever starts a character, so the search runs over the bytes at the
  // speed of memory and only its answer is looked up.
  std::size_t findFrom(std::size_t from, std::size_t to, char wanted) const {
    const std::string_view within = text_.substr(0, starts_[to]);
    const std::size_t byte = within.find(wanted, starts_[from]);
    if (byte == std::string_view::npos) return to;
    const auto first = starts_.begin() + static_cast<std::ptrdiff_t>(from);
    return static_cast<std::size_t>(
        std::lower_bound(first, starts_.begin() + static_cast<std::ptrdiff_t>(to), byte) -
        starts_.begin());
  }

  // The last character from `from` on, and before `to`, that is `wanted`, or `to`; ASCII, as above.
  std::size_t findLastBefore(std::size_t from, std::size_t to, char wanted) const {
    const std::string_view within = text_.substr(starts_[from], starts_[to] - starts_[from]);
    const std::size_t byte = within.rfind(wanted);
    if (byte == std::string_view::npos) return to;
    return static_cast<std::size_t>(
        std::lower_bound(starts_.begin(), starts_.end(), starts_[from] + byte) - starts_.begin());
  }

  // How many characters from `from` fit in `ems`, though at least one; fewer than all up to `to`,
  // which must not fit.
  std::size_t fitFrom(std::size_t from, std::size_t to, float ems) const {
    const auto last = edges_.begin() + static_cast<std::ptrdiff_t>(to) + 1;
    const auto end = std::upper_bound(edges_.begin() + static_cast<std::ptrdiff_t>(from) + 1, last,
                                      edges_[from] + kerningBefore(from) + ems);
    return std::max<std::size_t>(end - edges_.begin() - 1 - static_cast<std::ptrdiff_t>(from), 1);
  }

private:
  std::string_view text_;
  std::vector<std::size_t> starts_;
  std::vector<float> edges_;
  const Font& font_;
  mutable std::size_t kernedAt_ = 0;
  mutable float kerning_ = 0;
};

// A line as characters of the measured text.
struct Span {
  std::size_t from = 0;
  std::size_t to = 0;
};

struct Wrapped {
  std::vector<Span> lines;
  bool brokeWord = false;
  bool complete = true;  // false if it stopped with something left
};

// Breaks at line feeds, then at spaces, and within a word only if that alone is too wide: each
// character is looked at a bounded number of times. Stops once it has `limit` lines, or at the
// first broken word if `stopAtBrokenWord`.
Wrapped wrap(const MeasuredText& text, float ems, std::size_t limit, bool stopAtBrokenWord) {
  Wrapped wrapped;
  const std::size_t count = text.characters();
  const auto isSpace = [&](std::size_t index) { return text.firstByteOf(index) == ' '; };
  const auto full = [&] {
    return wrapped.lines.size() >= limit || (stopAtBrokenWord && wrapped.brokeWord);
  };
  const auto unfinished = [&] {
    wrapped.complete = false;
    return wrapped;
  };

  std::size_t at = 0;
  for (; at < count && !full(); ++at) {
    // One paragraph. Its leading spaces stay where its first word fits after them; the spaces
    // where a line breaks go.
    const std::size_t paragraphEnd = text.findFrom(at, count, '\n');
    Span line{at, at};
    bool lineHasWord = false;
    for (std::size_t next = at; next < paragraphEnd;) {
      std::size_t wordStart = next;
      while (wordStart < paragraphEnd && isSpace(wordStart)) ++wordStart;
      if (wordStart == paragraphEnd) break;
      if (full()) return unfinished();
      const std::size_t wordEnd = text.findFrom(wordStart, paragraphEnd, ' ');

      if (text.widthOf(line.from, wordEnd) > ems) {
        if (lineHasWord) {
          wrapped.lines.push_back(line);
          line = {wordStart, wordStart};
          lineHasWord = false;
          continue;
        }
        // Spaces that would push a paragraph's first word off its line go, as at a break.
        line = {wordStart, wordStart};
      }
      // A word too wide for a line alone fills lines, and its end starts the next one.
      for (std::size_t from = wordStart; text.widthOf(line.from, wordEnd) > ems;) {
        wrapped.brokeWord = true;
        if (full()) return unfinished();
        const float room = ems - text.widthOf(line.from, from);
        std::size_t end = from + text.fitFrom(from, wordEnd, room);
        // However narrow the line, it takes one whole character.
        if (end == wordEnd) break;
        // A path breaks after one of its slashes, where there is one on the line.
        if (const std::size_t slash = text.findLastBefore(from + 1, end, '/'); slash < end) {
          end = slash + 1;
        }
        wrapped.lines.push_back({line.from, end});
        line = {end, end};
        from = end;
      }
      line.to = wordEnd;
      lineHasWord = true;
      next = wordEnd;
    }
    if (full()) return unfinished();
    wrapped.lines.push_back(line);
    at = paragraphEnd;
  }
  wrapped.complete = at >= count;
  return wrapped;
}

std::size_t linesIn(float height, const Font& font, float size) {
  if (height == Unbounded) return std::numeric_limits<std::size_t>::max();
  return static_cast<std::size_t>(std::floor(height / (font.getLineHeight() * size)));
}

// 0 at the left or top, a half in the middle, 1 at the right or bottom.
template <class Alignment>
float shareOfSlack(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

float sideOrUnbounded(float side) { return side > 0 ? side : Unbounded; }

// The sizes that shrinking tries: steps down from one that is too large, the last of them no
// smaller than the smallest size.
struct ShrinkSteps {
  float tooLarge;

  int last() const {
    return static_cast<int>(std::floor((tooLarge - SmallestFontSize) / ShrinkStep));
  }
  float size(int step) const { return tooLarge - static_cast<float>(step) * ShrinkStep; }
  float smallest() const { return size(last()); }
  // The largest no smaller than a readable size, or the smallest if the first is smaller already.
  float readable() const {
    if (tooLarge <= ReadableFontSize) return smallest();
    return size(
        std::min(last(), static_cast<int>(std::floor((tooLarge - ReadableFontSize) / ShrinkStep))));
  }

  // The largest at which `fits`, or else the smallest. Halving finds it, since a text that fits at
  // a size fits at every smaller one.
  template <class Fits>
  float largestThatFits(const Fits& fits) const {
    int larger = 0;
    int smallEnough = last();
    while (smallEnough - larger > 1) {
      const int middle = (larger + smallEnough) / 2;
      (fits(size(middle)) ? smallEnough : larger) = middle;
    }
    return size(smallEnough);
  }
};

// `text` with each run of spaces of more than `most` cut to `most`, up to about `bytes` of it.
// Says whether that is all of it.
bool shortenRunsOfSpaces(std::string_view text, std::size_t most, std::size_t bytes,
                         std::string& into) {
  std::size_t read = 0;
  while (read < text.size() && into.size() < bytes) {
    const std::size_t gap = std::min(text.find(' ', read), text.size());
    const std::size_t taken = std::min(gap - read, bytes - into.size());
    into.append(text.substr(read, taken));
    read += taken;
    if (read < gap) break;
    const std::size_t gapEnd = std::min(text.find_first_not_of(' ', gap), text.size());
    into.append(std::min(gapEnd - gap, most), ' ');
    read = gapEnd;
  }
  return read == text.size();
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, const TextStyle& style) {
  if (text.empty()) return {.fontSize = style.fontSize, .box = style.area};

  const Font& font = Font::named(style.fontName);
  const MeasuredText measured(text, font);
  const float width = sideOrUnbounded(style.area.width);
  const float height = sideOrUnbounded(style.area.height);
  const auto fits = [&](float size, bool mayBreakWords) {
    const std::size_t room = linesIn(height, font, size);
    // One line more than the room tells that it overflows.
    const Wrapped tried =
        wrap(measured, width / size, room == SIZE_MAX ? room : room + 1, !mayBreakWords);
    return (mayBreakWords || !tried.brokeWord) && tried.lines.size() <= room;
  };

  float size = style.fontSize;
  if (style.overflow == Overflow::Shrink && size > SmallestFontSize && !fits(size, false)) {
    const ShrinkSteps steps{size};
    // A word too long for a line at a readable size is broken, at the largest size that holds it.
    const bool mayBreakWords = !fits(steps.readable(), false);
    size = steps.largestThatFits([&](float tried) { return fits(tried, mayBreakWords); });
  }
  const Wrapped wrapped = wrap(measured, width / size, SIZE_MAX, false);

  TextLayout layout{.fontSize = size};
  Size& used = layout.extent.size;
  used.height = static_cast<float>(wrapped.lines.size()) * font.getLineHeight() * size;
  layout.lines.reserve(wrapped.lines.size());
  for (const Span& line : wrapped.lines) {
    const std::size_t from = measured.byteAt(line.from);
    layout.lines.push_back({.text = std::string(text.substr(from, measured.byteAt(line.to) - from)),
                            .width = measured.widthOf(line.from, line.to) * size});
    used.width = std::max(used.width, layout.lines.back().width);
  }
  layout.box = {width == Unbounded ? used.width : width,
                height == Unbounded ? used.height : height};

  const float across = shareOfSlack(style.horizontalAlignment);
  const float down = shareOfSlack(style.verticalAlignment);
  layout.extent.origin = {(layout.box.width - used.width) * across,
                          (layout.box.height - used.height) * (1 - down)};
  float baseline = layout.extent.top() - font.getAscent() * size;
  for (Line& line : layout.lines) {
    line.start = {(layout.box.width - line.width) * across, baseline};
    baseline -= font.getLineHeight() * size;
  }
  return layout;
}

std::string TextLayout::cut(std::string_view text, const TextStyle& style, float smallestSize) {
  const Font& font = Font::named(style.fontName);
  const float ems = sideOrUnbounded(style.area.width) / smallestSize;
  const std::size_t room = linesIn(sideOrUnbounded(style.area.height), font, smallestSize);
  if (ems == Unbounded || room == SIZE_MAX) return std::string(text);

  // Spaces take no room where a line breaks at them, and a run of them wider than a line breaks
  // the line that it is on, or opens a paragraph that its first word starts instead: shortened to
  // a line's width and a space more, it shows the same. Beyond what could then be shown, a line
  // of the narrowest characters and a run of spaces for each line, nothing is measured.
  const float space = font.advance(' ');
  const auto spacesPerLine =
      space > 0 ? static_cast<std::size_t>(std::ceil(ems / space)) + 1 : std::size_t{1};
  const auto perLine = static_cast<std::size_t>(std::ceil(ems / NarrowestCharacter)) + 1;
  std::string shown;
  const bool isWhole = shortenRunsOfSpaces(
      text, spacesPerLine, (room + 1) * (perLine + spacesPerLine) * LongestCharacter, shown);
  const MeasuredText measured(shown, font);
  const Wrapped wrapped = wrap(measured, ems, room, false);
  if (wrapped.complete && isWhole) return std::string(text);
  if (wrapped.lines.empty()) return std::string(Ellipsis);

  // The last line gives up characters until the ellipsis fits after it.
  const Span last = wrapped.lines.back();
  std::string_view ellipsis = Ellipsis;
  const float ellipsisWidth = font.measure(ellipsis);
  const char32_t ellipsisCode = takeCharacter(ellipsis);
  const auto endingAt = [&](std::size_t end) {
    const float kerning =
        end > last.from ? font.kerning(measured.codeAt(end - 1), ellipsisCode) : 0;
    return measured.widthOf(last.from, end) + kerning + ellipsisWidth;
  };
  std::size_t end = last.to;
  while (end > last.from && endingAt(end) > ems) --end;
  shown.resize(measured.byteAt(end));
  return shown + std::string(Ellipsis);
}

}  // namespace stage
