/*
 * Turns plain colours into quads drawn without a texture. A layer passes its content box, while a
 * draw node stores each line or rectangle as an affine map of the unit square, so that one loop
 * draws both.
 */
#include "platform/stage/render/Shapes.hpp"

#include <cmath>

#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/scene/Director.hpp"

namespace stage {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, windowSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
  setColor(color);
  setOpacity(color.a);
  setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
  renderer.drawQuad({}, state, {{}, getContentSize()});
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color color) {
  const Vec2 along = to - from;
  if (along == Vec2{}) return;
  // A quarter turn of the line, scaled to its width: from (0, 0) to (10, 0) at width 2 it is (0,
  // 2), and the shape starts at (0, -1). A line without length would divide by zero here.
  const Vec2 across = Vec2{-along.y, along.x} * lineWidth_ / std::sqrt(along.lengthSquared());
  shapes_.push_back({{along, across, from - across / 2}, color});
}

void DrawNode::drawSolidRect(Vec2 corner, Vec2 oppositeCorner, Color color) {
  const Vec2 diagonal = oppositeCorner - corner;
  shapes_.push_back({{{diagonal.x, 0}, {0, diagonal.y}, corner}, color});
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
  for (const Shape& shape : shapes_) {
    renderer.drawQuad({}, {state.toWorld * shape.place, state.tint * shape.color}, {{}, {1, 1}});
  }
}

}  // namespace stage
