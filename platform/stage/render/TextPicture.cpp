/*
 * Turns a laid-out text into an image. The density is settled first, then the letters are inked
 * into one coverage mask, and a copy of it takes the outline as well. The shadow is painted from
 * that copy, then the outline, then the letters; the order matters, since each goes over what is
 * already there. The place returned with the image includes the margin around the lines.
 */
#include "platform/stage/render/TextPicture.hpp"

#include <cmath>
#include <cstring>

#include "platform/stage/render/Font.hpp"

namespace stage {
namespace {

// Accents and the swing of some letters reach this far beyond the lines, in ems.
constexpr float Overhang = 0.2f;

int rounded(float value) { return static_cast<int>(std::lround(value)); }

float marginFor(const TextLayout& layout, const TextStyle& style) {
  float margin = layout.fontSize * Overhang + (style.outline ? style.outline->size : 0);
  if (const auto& shadow = style.shadow) {
    // The offset's whole length is added on every side, which is enough whichever way the shadow
    // falls.
    margin += std::sqrt(shadow->offset.lengthSquared()) + shadow->blurRadius;
  }
  return margin;
}

// Averages each pixel with its neighbours along one axis.
Coverage smeared(const Coverage& source, int radius, int stepX, int stepY) {
  Coverage result(source.width, source.height);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      int sum = 0;
      for (int i = -radius; i <= radius; ++i) sum += source.read(x + i * stepX, y + i * stepY);
      result.at(x, y) = static_cast<std::uint8_t>(sum / (2 * radius + 1));
    }
  }
  return result;
}

Color over(Color top, Color bottom) {
  const int showing = bottom.a * (Opaque - top.a) / Opaque;
  // This also keeps the division by alpha below from meeting zero when both colours are fully
  // transparent.
  if (showing == 0) return top;
  const int alpha = top.a + showing;
  const auto mix = [&](int upper, int lower) {
    return static_cast<std::uint8_t>((upper * top.a + lower * showing) / alpha);
  };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
          static_cast<std::uint8_t>(alpha)};
}

void paint(Image& image, const Coverage& coverage, Color color, int right = 0, int down = 0) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const std::uint8_t ink = coverage.read(x - right, y - down);
      if (ink == 0) continue;
      std::uint8_t* pixel = image.pixel(x, y);
      const Color painted =
          over(color * colors::White.withAlpha(ink), {pixel[0], pixel[1], pixel[2], pixel[3]});
      // Relies on a Color being four bytes in the order r, g, b, a, the order in which the pixel
      // was just read.
      std::memcpy(pixel, &painted, sizeof painted);
    }
  }
}

}  // namespace

TextPicture TextPicture::of(const TextLayout& layout, const TextStyle& style,
                            float pixelsPerPoint) {
  const float margin = marginFor(layout, style);
  const Size needed{layout.extent.size.width + 2 * margin, layout.extent.size.height + 2 * margin};
  // One less than the largest side, because each side gets one more pixel below.
  const float density =
      std::min(pixelsPerPoint, (Image::MaxSide - 1) / std::max(needed.width, needed.height));
  const int width = rounded(needed.width * density) + 1;
  const int height = rounded(needed.height * density) + 1;
  // The size is worked back from whole pixels, so that the image is not stretched: 300 points at
  // density 2 make 601 pixels, which are 300.5 points.
  TextPicture picture{Image(width, height),
                      {layout.extent.origin - Vec2{margin, margin},
                       Size{static_cast<float>(width), static_cast<float>(height)} / density}};

  const auto inkLines = [&](Coverage& coverage, int outline) {
    for (const auto& line : layout.lines) {
      // Measured from the image's lower-left corner; image rows count down from the top, so the
      // baseline's row is taken from the height.
      const Vec2 start = (line.start - picture.place.origin) * density;
      Font::named(style.fontName)
          .draw(coverage, line.text, layout.fontSize * density, outline, rounded(start.x),
                height - rounded(start.y));
    }
  };
  Coverage letters(width, height);
  inkLines(letters, 0);
  Coverage silhouette = letters;
  // An outline of 0.2 points at density 2 would round to 0 pixels and vanish, so it gets at least
  // 1.
  if (style.outline) inkLines(silhouette, std::max(rounded(style.outline->size * density), 1));

  if (const auto& shadow = style.shadow) {
    const int radius = std::max(rounded(shadow->blurRadius * density), 0);
    // Smearing along rows and then columns averages over a square with two short passes instead of
    // reading the whole square for each pixel. The offset's y points up and rows run down, so an
    // offset of (2, -2) at density 2 moves the shadow 4 right and 4 down.
    paint(picture.image,
          radius > 0 ? smeared(smeared(silhouette, radius, 1, 0), radius, 0, 1) : silhouette,
          shadow->color, rounded(shadow->offset.x * density), -rounded(shadow->offset.y * density));
  }
  if (style.outline) paint(picture.image, silhouette, style.outline->color);
  paint(picture.image, letters, style.color);
  return picture;
}

}  // namespace stage
