#pragma once

#include "libraries/qv-library/src/Classes/shader/HsvProtocol.hpp"
#include "platform/stage/render/Sprite.hpp"

namespace qv {

// A new state of "qv_hsv_program", which multiplies each texel's colour by the matrix "u_hsv".
stage::ProgramState* createHsvProgramState();

// A nine-slice sprite that is drawn through its colour matrix, and through no other program.
class Scale9SpriteWithHsv : public stage::Scale9Sprite, public HsvProtocol {
public:
  static Scale9SpriteWithHsv* create() { return createWithSpriteFrame({}); }
  static Scale9SpriteWithHsv* create(const std::string& file);
  // `part` is in points, from the picture's top-left corner.
  static Scale9SpriteWithHsv* create(const std::string& file, const stage::Rect& part);
  static Scale9SpriteWithHsv* createWithSpriteFrame(stage::SpriteFrame frame);
  static Scale9SpriteWithHsv* createWithSpriteFrameName(const std::string& name);
  using Scale9Sprite::Scale9Sprite;

  bool init() override;
  void setProgramState(stage::ProgramState*) override {}

protected:
  void draw(stage::Renderer& renderer, const stage::DrawState& state) override;
};

}  // namespace qv
