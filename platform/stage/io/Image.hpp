#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

// A picture in memory: rows from the top down without gaps, each pixel the bytes R, G, B, A, the
// colour not multiplied by the alpha.
class Image {
public:
  static constexpr int BytesPerPixel = 4;

  // The longest side that `decode` accepts, and that any graphics card takes as a texture.
  static constexpr int MaxSide = 4096;

  Image() = default;

  // Transparent black.
  Image(int width, int height);

  // Reads a PNG or JPEG file. Nothing if it is neither, is damaged, is cut short or is too large.
  static std::optional<Image> decode(std::string_view bytes);
  // How many pictures `decode` has set about decoding on the calling thread, for those who check
  // which thread does that work.
  static std::size_t decodeCountOnThisThread();

  // The bytes of a file; empty on failure. JPEG drops the alpha.
  std::string encodePng() const;
  std::string encodeJpeg(int quality = 92) const;

  int width() const { return width_; }
  int height() const { return height_; }

  std::span<std::uint8_t> pixels() { return pixels_; }
  std::span<const std::uint8_t> pixels() const { return pixels_; }

  // The first byte of a pixel, which must lie within the picture.
  std::uint8_t* pixel(int x, int y) { return &pixels_[offset(x, y)]; }
  const std::uint8_t* pixel(int x, int y) const { return &pixels_[offset(x, y)]; }

  bool operator==(const Image&) const = default;

private:
  std::size_t offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace stage
