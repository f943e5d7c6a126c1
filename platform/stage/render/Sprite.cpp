/*
 * Draws a frame's picture over the node's box. Both draw methods go through drawPart, which maps a
 * part of the picture to a place in the box and mirrors it if asked. A plain sprite is one such
 * part, a sliced one a grid of three by three. Setting a frame also sets the content size, so a
 * different size has to be set afterwards.
 */
#include "platform/stage/render/Sprite.hpp"

#include <array>

namespace stage {

Sprite::Sprite(SpriteFrame frame) {
  setAnchorPoint(anchor::Center);
  setSpriteFrame(std::move(frame));
}

Sprite::Sprite(const std::string& name, ImageSource source)
    : Sprite(SpriteFrame::load(name, source)) {}

void Sprite::setSpriteFrame(SpriteFrame frame) {
  frame_ = std::move(frame);
  setContentSize(frame_.getSize());
}

void Sprite::setTexture(const std::string& file) {
  setSpriteFrame(SpriteFrame::load(file, ImageSource::File));
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
  drawPart(renderer, state, {{}, getContentSize()}, {{}, {1, 1}});
}

void Sprite::drawPart(Renderer& renderer, const DrawState& state, Rect place,
                      const Rect& part) const {
  // Looking up a texture coordinate reads the texture, so an empty frame must stop here.
  if (!frame_ || place.size.isEmpty()) return;
  if (flippedX_) {
    // The place starts at its mirrored edge and runs left: in a box 100 wide, 0 to 30 becomes 100
    // with a width of -30.
    place.origin.x = getContentSize().width - place.origin.x;
    place.size.width = -place.size.width;
  }
  const Vec2 from = frame_.textureCoordinate(part.origin);
  const Vec2 to = frame_.textureCoordinate({part.right(), part.top()});
  renderer.drawQuad({frame_.texture, programState_, blend_}, state, place,
                    {from, {to.x - from.x, to.y - from.y}});
}

void Scale9Sprite::draw(Renderer& renderer, const DrawState& state) {
  if (!sliced_ || !getSpriteFrame()) return Sprite::draw(renderer, state);

  constexpr float Third = 1.0f / 3;
  const Size box = getContentSize();
  Size corner = getSpriteFrame().getSize() * Third;
  // One factor for both sides keeps the corner's shape: a corner of 30 by 30 in a box of 40 by 200
  // gets 2/3, so it is 20 by 20 and the middle column has no width.
  corner = corner * std::min({1.0f, box.width / 2 / corner.width, box.height / 2 / corner.height});
  const std::array xs{0.0f, corner.width, box.width - corner.width, box.width};
  const std::array ys{0.0f, corner.height, box.height - corner.height, box.height};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Vec2 part = Vec2{static_cast<float>(column), static_cast<float>(row)} * Third;
      drawPart(renderer, state, Rect::between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
               {part, {Third, Third}});
    }
  }
}

}  // namespace stage
