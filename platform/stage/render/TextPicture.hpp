#pragma once

#include "platform/stage/io/Image.hpp"
#include "platform/stage/render/TextLayout.hpp"

namespace stage {

// A laid-out text as pixels: its shadow, its outline and its letters, one over the other.
struct TextPicture {
  // The density is lowered if the picture would be too large for a texture.
  static TextPicture of(const TextLayout& layout, const TextStyle& style, float pixelsPerPoint);

  Image image;
  Rect place;  // in the text's box
};

}  // namespace stage
