#include "platform/stage/render/TextLayout.hpp"

#include <algorithm>
#include <limits>

#include "platform/stage/render/Font.hpp"

namespace stage {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.5f;
constexpr float SmallestFontSize = 2;

struct Wrapped {
  std::vector<std::string_view> lines;
  bool brokeWord = false;
};

// The length of the longest start of `text` that fits and ends where `mayEndAt` allows; else 0.
template <class Predicate>
std::size_t longestFit(std::string_view text, const Font& font, float ems, Predicate mayEndAt) {
  std::size_t fit = 0;
  for (std::size_t end = 1; end <= text.size(); ++end) {
    if (end < text.size() && !mayEndAt(text[end])) continue;
    if (font.measure(text.substr(0, end)) > ems) break;
    fit = end;
  }
  return fit;
}

void wrapParagraph(std::string_view rest, const Font& font, float ems, Wrapped& wrapped) {
  do {
    std::size_t length = ems == Unbounded
                             ? rest.size()
                             : longestFit(rest, font, ems, [](char c) { return c == ' '; });
    if (length == 0 && !rest.empty()) {
      wrapped.brokeWord = true;
      length = longestFit(rest, font, ems, [](char c) { return !isContinuationByte(c); });
      // However narrow the line, it takes one whole character.
      length = std::max<std::size_t>(length, 1);
      while (length < rest.size() && isContinuationByte(rest[length])) ++length;
    }
    wrapped.lines.push_back(rest.substr(0, length));
    rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
  } while (!rest.empty());
}

Wrapped wrap(std::string_view text, const Font& font, float ems) {
  Wrapped wrapped;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    wrapParagraph(text.substr(start, end - start), font, ems, wrapped);
    start = end + 1;
  }
  return wrapped;
}

// 0 at the left or top, a half in the middle, 1 at the right or bottom.
template <class Alignment>
float shareOfSlack(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, const TextStyle& style) {
  if (text.empty()) return {.fontSize = style.fontSize, .box = style.area};

  const Font& font = Font::named(style.fontName);
  const float width = style.area.width > 0 ? style.area.width : Unbounded;
  const float height = style.area.height > 0 ? style.area.height : Unbounded;

  float size = style.fontSize;
  Wrapped wrapped = wrap(text, font, width / size);
  const auto textHeight = [&] {
    return static_cast<float>(wrapped.lines.size()) * font.getLineHeight() * size;
  };
  while (style.overflow == Overflow::Shrink && size > SmallestFontSize &&
         (wrapped.brokeWord || textHeight() > height)) {
    size -= ShrinkStep;
    wrapped = wrap(text, font, width / size);
  }

  TextLayout layout{.fontSize = size};
  Size& used = layout.extent.size;
  used.height = textHeight();
  for (const std::string_view line : wrapped.lines) {
    layout.lines.push_back({.text = std::string(line), .width = font.measure(line) * size});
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

}  // namespace stage
