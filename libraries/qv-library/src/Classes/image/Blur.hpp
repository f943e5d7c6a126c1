#pragma once

#include <cstdint>

namespace stage {
class Image;
}

namespace qv::image {

// Blurs `image` in place with the weights 1, 2, ..., radius + 1, ..., 2, 1 along the rows and then
// the columns, `iterations` times each, and makes it opaque. The cost does not grow with the
// radius, which is cut down to what fits the picture.
void tentBlur1D(stage::Image& image, unsigned radius, unsigned iterations);

// Turns `height` rows of `width` four-byte pixels into `width` rows of `height`.
void transpose(const std::uint8_t* source, std::uint8_t* destination, int width, int height);

}  // namespace qv::image
