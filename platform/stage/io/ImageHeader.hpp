#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace stage {

// What a picture file says of itself, before any memory is spent on its pixels.
struct ImageHeader {
  enum class Format { Png, Jpeg };

  Format format = Format::Png;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// Nothing unless `bytes` is a PNG or JPEG file that runs to its end mark. The decoders do not check
// that: they paint the missing half of a download grey and call it a success.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);

}  // namespace stage
