/*
 * Registers the outline shader under one name and creates program states from it by the same name.
 * The texture for "u_outline" is not set here.
 */
#include "Classes/common/ShapeOutline.hpp"

#include "libraries/qv-library/src/Classes/shader/ShaderManager.hpp"

namespace morvantelisk {
namespace {

constexpr const char* ProgramName = "virn_shape_outline_program";

// The outline supplies only its alpha; its colour comes from the texture coordinates, rotated by
// `u_time.y` radians. At angle 0, corner (0, 0) gets 0.6 in each channel and corner (1, 1) gets
// 0.6 + 0.4 = 1. Where the picture is opaque, it covers the outline.
constexpr const char* FragmentSource = R"(
precision highp float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_outline;
uniform vec4 u_time;

const float Base = 0.6;
const float Swing = 1.0 - Base;

void main() {
  float c = cos(u_time.y);
  float s = sin(u_time.y);
  vec2 m = mat2(c, s, -s, c) * v_texCoord * Swing;
  vec4 tint = vec4(Base + m, Base + m.x * m.y / Swing, 1.0);
  vec4 picture = texture2D(u_texture, v_texCoord);
  gl_FragColor = mix(texture2D(u_outline, v_texCoord).a * tint, picture, picture.a);
}
)";

}  // namespace

void initializeShaders() {
  qv::ShaderManager::getInstance().addShader(ProgramName, stage::shader::PassThroughVertexSource,
                                             FragmentSource);
}

stage::ProgramState* createShapeOutlineState() {
  return qv::ShaderManager::getInstance().createProgramState(ProgramName);
}

}  // namespace morvantelisk
