#pragma once

#include <string>

#include "platform/stage/core/Color.hpp"
#include "platform/stage/scene/Node.hpp"

// What the stand-ins for ads are made of. Their blue appears nowhere in the game, so that nobody
// takes them for a part of it. They know nothing of the game's language, and speak both.
namespace desktop::demo {

inline constexpr stage::Color Paper{0x1b, 0x27, 0x44};
inline constexpr stage::Color Rim{0x8f, 0xb4, 0xff};
inline constexpr stage::Color Ink{0xf2, 0xf6, 0xff};

// A box of paper with a rim.
stage::Node* makePanel(stage::Rect box);

// Writes one line, centred across `panel` at `height` of the way up, and shrunk if it is too long.
void addLine(stage::Node& panel, const std::string& text, float fontSize, float height,
             stage::Color color = Ink);

// The stand-in for a banner or a native ad. It takes no input.
stage::Node* makeBanner(const std::string& network, stage::Rect box);

}  // namespace desktop::demo
