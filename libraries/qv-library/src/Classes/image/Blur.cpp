#include "libraries/qv-library/src/Classes/image/Blur.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/stage/core/Color.hpp"
#include "platform/stage/io/Image.hpp"

namespace qv::image {
namespace {

constexpr int PixelSize = stage::Image::BytesPerPixel;
constexpr int FractionBits = 24;
// A block of this side, and its mirror image, stay in the cache.
constexpr int BlockSide = 16;

// A tent is a box applied twice, so its sum at x is a second difference of the row's double prefix
// sums: S[x + R + 1] - 2 S[x] + S[x - R - 1]. The sums may wrap; their differences do not.
class RowFilter {
public:
  RowFilter(int length, int radius)
      : length_(length), reach_(radius + 1), sums_(length + 2 * reach_), factors_(length) {
    const auto cutOff = [&](int room) {
      const int lost = std::max(radius - room, 0);
      return lost * (lost + 1) / 2;
    };
    for (int x = 0; x < length; ++x) {
      factors_[x] = (1u << FractionBits) / (reach_ * reach_ - cutOff(x) - cutOff(length - 1 - x));
    }
  }

  void apply(std::uint8_t* row) {
    Channels single{};
    Channels twice{};
    for (int x = 0; x < length_ + reach_; ++x) {
      sums_[x + reach_] = twice;
      for (int c = 0; c < PixelSize; ++c) {
        if (x < length_) single[c] += row[x * PixelSize + c];
        twice[c] += single[c];
      }
    }
    for (int x = 0; x < length_; ++x) {
      for (int c = 0; c < PixelSize; ++c) {
        const auto sum = sums_[x + 2 * reach_][c] - 2 * sums_[x + reach_][c] + sums_[x][c];
        row[x * PixelSize + c] = static_cast<std::uint8_t>(sum * factors_[x] >> FractionBits);
      }
      row[x * PixelSize + 3] = stage::Opaque;
    }
  }

private:
  using Channels = std::array<std::uint32_t, PixelSize>;

  int length_;
  int reach_;
  std::vector<Channels> sums_;  // with `reach_` zeros in front
  std::vector<std::uint32_t> factors_;
};

void blurRows(stage::Image& image, int radius, unsigned iterations) {
  RowFilter filter(image.width(), radius);
  for (int y = 0; y < image.height(); ++y) {
    for (unsigned i = 0; i < iterations; ++i) filter.apply(image.pixel(0, y));
  }
}

}  // namespace

void transpose(const std::uint8_t* source, std::uint8_t* destination, int width, int height) {
  for (int top = 0; top < height; top += BlockSide) {
    for (int left = 0; left < width; left += BlockSide) {
      for (int x = left; x < std::min(left + BlockSide, width); ++x) {
        for (int y = top; y < std::min(top + BlockSide, height); ++y) {
          std::memcpy(destination + (std::ptrdiff_t{x} * height + y) * PixelSize,
                      source + (std::ptrdiff_t{y} * width + x) * PixelSize, PixelSize);
        }
      }
    }
  }
}

void tentBlur1D(stage::Image& image, unsigned radius, unsigned iterations) {
  if (image.pixels().empty()) return;
  const auto largest = static_cast<unsigned>(std::min(image.width(), image.height()) - 1) / 2;
  const auto fitting = static_cast<int>(std::min(radius, largest));

  stage::Image turned(image.height(), image.width());
  blurRows(image, fitting, iterations);
  transpose(image.pixels().data(), turned.pixels().data(), image.width(), image.height());
  blurRows(turned, fitting, iterations);
  transpose(turned.pixels().data(), image.pixels().data(), turned.width(), turned.height());
}

}  // namespace qv::image
