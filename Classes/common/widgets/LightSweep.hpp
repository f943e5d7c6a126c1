#pragma once

#include <string>
#include <vector>

#include "platform/stage/render/ClippingNode.hpp"
#include "platform/stage/render/Sprite.hpp"

// The glint that runs over the lettering of the logo and the banners:
//
//   auto* clip = createLetteringClip(loadStencil("logo"), size);
//   clip->addChild(createSweepingLight(size, {.seconds = 4, .rest = 2}));
//   picture->addChild(clip);
namespace morvantelisk {

// Lettering as horizontal runs, in thousandths of its picture: y is the row from the bottom, and x
// is the run's left end × 10000 + its right end.
using StencilRuns = std::vector<stage::Vec2>;

// What the resource builder traced under that name; empty if it traced nothing. Read once.
const StencilRuns& loadStencil(const std::string& name);

inline constexpr const char* LetteringClipName = "clipping";

// Shows its children on the lettering alone, as a child of a picture of that size.
stage::ClippingNode* createLetteringClip(const StencilRuns& runs, stage::Size picture);

struct Sweep {
  float seconds = 0;
  float rest = 0;  // out of sight, before the next pass
  float rise = 0;  // in points, over one pass
};

// A streak of light that crosses a picture of that size from right to left, again and again.
stage::Sprite* createSweepingLight(stage::Size picture, Sweep sweep);

}  // namespace morvantelisk
