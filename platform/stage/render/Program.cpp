/*
 * Builds GL programs from source and feeds them their uniforms. `Program::init` compiles and
 * links, then locations are looked up on demand and remembered. A `ProgramState` runs its
 * callbacks in two ways through the same `Uniform` type: `noteUniforms` collects the values as
 * bytes while a frame is written down, and `applyUniforms` hands them to GL when it is drawn.
 */
#include "platform/stage/render/Program.hpp"

#include <GLES2/gl2.h>

#include <array>
#include <glm/mat4x4.hpp>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/render/Texture.hpp"

namespace stage {
namespace {

void logComplaint(GLuint object, decltype(glGetShaderInfoLog) getInfoLog) {
  std::array<char, 1024> text{};
  getInfoLog(object, text.size(), nullptr, text.data());
  log(LogLevel::Error, "shader", text.data());
}

// A failed compile is only logged here; the link then fails as well, and that makes `init` return
// false.
void attachShader(GLuint program, GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) logComplaint(shader, glGetShaderInfoLog);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // when the program goes
}

}  // namespace

const char* const shader::PassThroughVertexSource = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;

void main() {
  gl_Position = u_projection * a_position;
  v_fragmentColor = a_color;
  v_texCoord = a_texCoord;
}
)";

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

Program::~Program() { glDeleteProgram(name_); }

bool Program::init() {
  if (glIsProgram(name_)) glDeleteProgram(name_);
  // Locations hold for one link only; the rebuilt program may number them otherwise.
  locations_.clear();
  name_ = glCreateProgram();
  attachShader(name_, GL_VERTEX_SHADER, vertexSource_);
  attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource_);
  // Slots take effect at the next link, so they are bound before it. As each program uses the same
  // slots, the renderer can enable its vertex arrays once.
  glBindAttribLocation(name_, shader::PositionSlot, shader::Position);
  glBindAttribLocation(name_, shader::TexCoordSlot, shader::TexCoord);
  glBindAttribLocation(name_, shader::ColorSlot, shader::Color);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) logComplaint(name_, glGetProgramInfoLog);
  return linked;
}

// A miss is remembered too: the -1 of an unused uniform is stored and GL is not asked again.
int Program::getUniformLocation(std::string_view uniform) const {
  if (const auto known = locations_.find(uniform); known != locations_.end()) return known->second;
  const std::string name(uniform);
  return locations_[name] = glGetUniformLocation(name_, name.c_str());
}

void Uniform::note(const void* value, std::size_t bytes) const {
  const auto* first = static_cast<const std::byte*>(value);
  values_->insert(values_->end(), first, first + bytes);
}

void Uniform::set(float value) const {
  values_ ? note(&value, sizeof value) : glUniform1f(location_, value);
}

void Uniform::set(const glm::vec4& value) const {
  values_ ? note(&value[0], sizeof value) : glUniform4fv(location_, 1, &value[0]);
}

void Uniform::set(const glm::mat4& value) const {
  values_ ? note(&value[0][0], sizeof value)
          : glUniformMatrix4fv(location_, 1, GL_FALSE, &value[0][0]);
}

void Uniform::set(const Texture& texture) const {
  if (values_) {
    const std::uint64_t serial = texture.getSerial();
    return note(&serial, sizeof serial);
  }
  glActiveTexture(GL_TEXTURE0 + textureUnit_);
  glBindTexture(GL_TEXTURE_2D, texture.getGLName());
  glUniform1i(location_, textureUnit_);
  // A later bind that picks no unit acts on the active one, so unit 0 is put back.
  glActiveTexture(GL_TEXTURE0);
}

ProgramState::ProgramState(Program* program) : program_(program) {
  static std::uint64_t made = 0;
  serial_ = ++made;
}

void ProgramState::setUniformCallback(const std::string& uniform, UniformCallback callback) {
  callbacks_[uniform] = std::move(callback);
}

// Each callback takes up a unit, even if it sets no texture: the first in name order gets 1, the
// second 2.
void ProgramState::applyUniforms() const {
  int textureUnit = 0;  // the first is the renderer's own
  for (const auto& [uniform, callback] : callbacks_) {
    callback(Uniform(program_->getUniformLocation(uniform), ++textureUnit));
  }
}

// The bytes carry no names; the map's order puts each value in the same place every time, as long
// as the same uniforms are set.
void ProgramState::noteUniforms(std::vector<std::byte>& values) const {
  for (const auto& entry : callbacks_) entry.second(Uniform(values));
}

Program* ProgramCache::find(const std::string& name) const {
  const auto found = programs_.find(name);
  return found == programs_.end() ? nullptr : found->second.get();
}

ProgramCache& programs() { return shared<ProgramCache>(); }

}  // namespace stage
