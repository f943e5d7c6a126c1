#pragma once

#include <vector>

#include "platform/stage/scene/Node.hpp"

namespace stage {

// A box filled with the node's colour and opacity, as large as the window unless given a size.
class ColorLayer : public Node {
public:
  explicit ColorLayer(Color color = colors::Clear);
  ColorLayer(Color color, Size size);

protected:
  void draw(Renderer& renderer, const DrawState& state) override;
};

// Lines and rectangles in plain colours, recorded once and drawn every frame.
class DrawNode : public Node {
public:
  explicit DrawNode(float lineWidth = 2) : lineWidth_(lineWidth) {}

  void drawLine(Vec2 from, Vec2 to, Color color);
  void drawSolidRect(Vec2 corner, Vec2 oppositeCorner, Color color);

protected:
  void draw(Renderer& renderer, const DrawState& state) override;

private:
  // Where the unit square goes.
  struct Shape {
    Affine place;
    Color color;
  };

  float lineWidth_;
  std::vector<Shape> shapes_;
};

}  // namespace stage
