#pragma once

#include <cstdint>

namespace stage {

inline constexpr std::uint8_t Opaque = 255;

// Red, green and blue with straight alpha, which is opaque unless given.
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = Opaque;

  constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

  constexpr Color premultiplied() const { return *this * Color{a, a, a, Opaque}; }

  // One colour seen through the other, channel by channel.
  friend constexpr Color operator*(Color x, Color y) {
    constexpr auto scale = [](int p, int q) {
      return static_cast<std::uint8_t>((p * q + Opaque / 2) / Opaque);
    };
    return {scale(x.r, y.r), scale(x.g, y.g), scale(x.b, y.b), scale(x.a, y.a)};
  }

  friend constexpr bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace stage
