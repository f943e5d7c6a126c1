#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/fwd.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/core/Counted.hpp"

namespace stage {

class Texture;

// What the renderer gives every program that declares it. Positions arrive in world points.
namespace shader {
inline constexpr const char* Position = "a_position";      // attribute vec4
inline constexpr const char* TexCoord = "a_texCoord";      // attribute vec2
inline constexpr const char* Color = "a_color";            // attribute vec4, times its alpha
inline constexpr const char* Projection = "u_projection";  // uniform mat4
inline constexpr const char* Sampler = "u_texture";        // uniform sampler2D, times its alpha
inline constexpr const char* Time = "u_time";  // uniform vec4: seconds × (0.1, 1, 2, 4)

enum Attribute : unsigned { PositionSlot, TexCoordSlot, ColorSlot };

// Projects the position, and hands on `v_texCoord` and `v_fragmentColor`.
extern const char* const PassThroughVertexSource;
}  // namespace shader

// A linked pair of GL ES 2 shaders. `make` gives null, after logging why, if they do not compile.
class Program : public Counted {
public:
  Program(std::string vertexSource, std::string fragmentSource);
  ~Program() override;

  // Builds the program, and builds it anew for a GL context that was recreated.
  bool init() override;

  unsigned getGLName() const { return name_; }
  // -1 if the program does not use it.
  int getUniformLocation(std::string_view uniform) const;

private:
  std::string vertexSource_;
  std::string fragmentSource_;
  unsigned name_ = 0;
  mutable std::map<std::string, int, std::less<>> locations_;
};

// One uniform of the program that is about to draw, or of one whose values are only written down,
// so that the renderer can tell whether a picture would come out the same as the last.
class Uniform {
public:
  Uniform(int location, int textureUnit) : location_(location), textureUnit_(textureUnit) {}
  // Appends each value to `values`; a texture by its serial number.
  explicit Uniform(std::vector<std::byte>& values) : values_(&values) {}

  void set(float value) const;
  void set(const glm::vec4& value) const;
  void set(const glm::mat4& value) const;
  void set(const Texture& texture) const;

private:
  void note(const void* value, std::size_t bytes) const;

  int location_ = -1;
  int textureUnit_ = 0;
  std::vector<std::byte>* values_ = nullptr;
};

// A program with one user's values for its own uniforms, which are asked for at every drawing.
class ProgramState : public Counted {
public:
  using UniformCallback = std::function<void(const Uniform&)>;

  explicit ProgramState(Program* program);

  Program* getProgram() const { return program_; }
  void setUniformCallback(const std::string& uniform, UniformCallback callback);

  // For the renderer, with the program in use.
  void applyUniforms() const;
  // Appends the values that `applyUniforms` would give now.
  void noteUniforms(std::vector<std::byte>& values) const;

  // Unique for the run, unlike an address, which a later state may take over.
  std::uint64_t getSerial() const { return serial_; }

private:
  Ptr<Program> program_;
  std::uint64_t serial_;
  std::map<std::string, UniformCallback> callbacks_;
};

// Programs by name, for the whole run.
class ProgramCache {
public:
  void add(const std::string& name, Program* program) { programs_[name] = program; }
  // Null if there is none.
  Program* find(const std::string& name) const;

private:
  std::map<std::string, Ptr<Program>> programs_;
};

ProgramCache& programs();

}  // namespace stage
