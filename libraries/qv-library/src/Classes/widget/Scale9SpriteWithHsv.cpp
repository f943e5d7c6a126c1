/*
 * Draws a nine-slice sprite through a colour matrix in the fragment shader. The program is shared
 * under one name, while each sprite makes a program state of its own, whose u_hsv uniform is read
 * from that sprite. Setters inherited from HsvProtocol only mark changes; draw brings the matrix
 * up to date before the base class draws.
 */
#include "libraries/qv-library/src/Classes/widget/Scale9SpriteWithHsv.hpp"

#include "libraries/qv-library/src/Classes/shader/ShaderManager.hpp"
#include "platform/stage/scene/Director.hpp"

namespace qv {
namespace {

using namespace stage;

const std::string HsvProgram = "qv_hsv_program";

// A texel is its colour times its alpha. With the alpha, not 1, as its fourth component, what the
// matrix adds is scaled alike, and clear pixels stay clear.
constexpr const char* HsvFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform mat4 u_hsv;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;

void main() {
  vec4 texel = texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(clamp((u_hsv * texel).rgb, 0.0, texel.a), texel.a) * v_fragmentColor;
}
)";

}  // namespace

ProgramState* createHsvProgramState() {
  ShaderManager& shaders = ShaderManager::getInstance();
  // The sources are added by the first caller only, since adding a name twice is a failed
  // assertion.
  if (!shaders.isAdded(HsvProgram)) {
    shaders.addShader(HsvProgram, shader::PassThroughVertexSource, HsvFragmentSource);
  }
  return shaders.createProgramState(HsvProgram);
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(const std::string& file) {
  return createWithSpriteFrame(SpriteFrame::load(file, ImageSource::File));
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(const std::string& file, const Rect& part) {
  SpriteFrame frame = SpriteFrame::load(file, ImageSource::File);
  const float scale = director().getContentScaleFactor();
  // The part is given in points and the frame wants pixels: at a scale factor of 2, an origin of
  // (10, 20) becomes (20, 40), and the size doubles too.
  frame.pixels = {part.origin * scale, part.size * scale};
  return createWithSpriteFrame(std::move(frame));
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrame(SpriteFrame frame) {
  return make<Scale9SpriteWithHsv>(std::move(frame));
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrameName(const std::string& name) {
  return createWithSpriteFrame(SpriteFrame::load(name));
}

bool Scale9SpriteWithHsv::init() {
  ProgramState* own = createHsvProgramState();
  // Without a program, init fails rather than leave a sprite that ignores its adjustments.
  if (!own) return false;
  // The callback captures this, so the state must not be shared with another sprite, which would
  // then be drawn with this one's matrix.
  own->setUniformCallback("u_hsv", [this](const Uniform& uniform) { uniform.set(getHsvMatrix()); });
  Scale9Sprite::setProgramState(own);
  return true;
}

void Scale9SpriteWithHsv::draw(Renderer& renderer, const DrawState& state) {
  // Has to come before the base draw, or the uniform would carry the matrix of an earlier frame.
  // It costs little when nothing has changed, and several changes since the last draw lead to one
  // rebuild.
  updateMatrix();
  Scale9Sprite::draw(renderer, state);
}

}  // namespace qv
