#pragma once

#include <string>

#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/SpriteFrame.hpp"
#include "platform/stage/scene/Node.hpp"

namespace stage {

// A picture, stretched over the node's box and anchored at its centre. A new picture gives the box
// its own size.
class Sprite : public Node {
public:
  explicit Sprite(SpriteFrame frame = {});
  explicit Sprite(const std::string& name, ImageSource source = ImageSource::SpriteFrame);

  const SpriteFrame& getSpriteFrame() const { return frame_; }
  void setSpriteFrame(SpriteFrame frame);
  void setSpriteFrame(const std::string& name) { setSpriteFrame(SpriteFrame::load(name)); }
  // Shows the whole of a picture file.
  void setTexture(const std::string& file);

  bool isFlippedX() const { return flippedX_; }
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  Blend getBlend() const { return blend_; }
  void setBlend(Blend blend) { blend_ = blend; }

  // Null is the renderer's plain program.
  ProgramState* getProgramState() const { return programState_; }
  virtual void setProgramState(ProgramState* state) { programState_ = state; }

protected:
  void draw(Renderer& renderer, const DrawState& state) override;

  // Draws `part` of the picture, in fractions of it, onto `place` in the box.
  void drawPart(Renderer& renderer, const DrawState& state, Rect place, const Rect& part) const;

private:
  SpriteFrame frame_;
  Ptr<ProgramState> programState_;
  Blend blend_ = Blend::Normal;
  bool flippedX_ = false;
};

// A picture cut into thirds both ways, so that it fills a box of any size with its corners
// unstretched. In a box too small for them, the corners shrink and keep their shape.
class Scale9Sprite : public Sprite {
public:
  using Sprite::Sprite;

  // Unsliced, it is drawn as any sprite.
  bool isSliced() const { return sliced_; }
  void setSliced(bool sliced) { sliced_ = sliced; }

protected:
  void draw(Renderer& renderer, const DrawState& state) override;

private:
  bool sliced_ = true;
};

}  // namespace stage
