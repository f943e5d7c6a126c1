#pragma once

#include <optional>
#include <string>

#include "platform/stage/core/Color.hpp"
#include "platform/stage/core/Geometry.hpp"

namespace stage {

enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlignment { Top = 0, Center = 1, Bottom = 2 };

// What becomes of a text that is too large for its area.
enum class Overflow { Spill, Shrink };

struct TextOutline {
  Color color;
  float size = 1;

  bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
  Color color;
  Vec2 offset{2, -2};
  float blurRadius = 0;

  bool operator==(const TextShadow&) const = default;
};

// All that decides how a text looks. Lengths are in points.
struct TextStyle {
  std::string fontName;
  float fontSize = 12;
  Color color = colors::White;
  std::optional<TextOutline> outline;
  std::optional<TextShadow> shadow;

  // Lines wrap at the area's width. A side of 0 is as long as the text needs.
  Size area;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  Overflow overflow = Overflow::Spill;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace stage
