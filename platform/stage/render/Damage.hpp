#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/stage/core/Color.hpp"
#include "platform/stage/core/Geometry.hpp"
#include "platform/stage/render/View.hpp"

namespace stage {

class Texture;
class ProgramState;

enum class Blend { Normal, Additive };

// How something is painted. Without a texture it is the plain tint; without a program state, the
// texture times the tint.
struct Material {
  Texture* texture = nullptr;
  ProgramState* program = nullptr;
  Blend blend = Blend::Normal;

  bool operator==(const Material&) const = default;
};

// What a frame asks to be drawn, and where it differs from the frame before: no GL is needed to
// tell, so that a frame like the last need not be drawn at all.
namespace damage {

struct Vertex {
  Vec2 position;
  Vec2 texCoord;
  Color color;
};

enum class Step : std::uint8_t { Quad, Stencil, BeginClip, ClipContent, EndClip };

// A quad of a frame, or a mark where a clip begins, shows its content and ends. The serials and
// the uniforms' values say what the material will paint, even once it is gone.
struct Entry {
  Step step = Step::Quad;
  Material material;
  std::uint64_t texture = 0;
  std::uint64_t program = 0;
  std::uint32_t valuesFrom = 0;
  std::uint32_t valuesTo = 0;
  // Lower left, lower right, upper left, upper right.
  std::array<Vertex, 4> corners{};
  // The points it may change, inside the clips that are open; none for a mark.
  std::optional<Rect> reach;
};

// A picture of `points`, shown in `viewport`. Its entries' uniform values lie in `values`.
struct Frame {
  Viewport viewport;
  Size points;
  float secondsRun = 0;
  std::vector<Entry> entries;
  std::vector<std::byte> values;
};

// A few rectangles, apart, each drawn again on its own: a glint in one corner and a blinking light
// in the other cost their own pixels and not all that lies between.
constexpr std::size_t MostDamagedRects = 4;

bool overlaps(const Rect& a, const Rect& b);
std::optional<Rect> intersection(const Rect& a, const Rect& b);

// The points of a picture of `points` that a quad of `corners` may change, within `clip`: none if
// it lies wholly outside. A corner that lies nowhere, as of a node scaled to nothing, might reach
// anywhere.
std::optional<Rect> reachOf(const std::array<Vertex, 4>& corners, Size points,
                            const std::optional<Rect>& clip);

// Adds `more` to `damage`, which keeps no two rectangles that overlap and no more than
// `MostDamagedRects`: past that, the two whose union draws the fewest pixels besides their own
// become one.
void add(std::vector<Rect>& damage, Rect more);

// Where `after` may draw other pixels than `before` did, in points: none when both draw alike.
std::vector<Rect> find(const Frame& before, const Frame& after);

// Whole pixels of `frame`'s viewport, from its lower-left corner, that hold all that `damage`
// touches there.
Viewport toPixels(const Frame& frame, const Rect& damage);

}  // namespace damage
}  // namespace stage
