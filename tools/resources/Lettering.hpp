#pragma once

#include <string>

namespace resources {

// The height, in points as drawn, of the smallest text in an SVG picture, or 0 if it has none. The
// game knows a picture only as pixels, so the screen check learns from this how small the lettering
// inside it is shown. Throws if the picture is not well formed.
float smallestLettering(const std::string& svg);

}  // namespace resources
