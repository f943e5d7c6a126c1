#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/stage/render/Program.hpp"
#include "platform/stage/scene/Subscription.hpp"

namespace qv {

// The sources of a named program. It is compiled on first use, and again, in place, when the GL
// context has been recreated.
class Shader {
public:
  static std::unique_ptr<Shader> create(std::string name, std::string vertexSource,
                                        std::string fragmentSource);
  Shader(std::string name, std::string vertexSource, std::string fragmentSource);

  // Sources that do not compile are a failed assertion, and give null.
  stage::Program* getProgram() const;
  stage::ProgramState* createProgramState() const;

  void rebind() const;

private:
  std::string name_;
  std::string vertexSource_;
  std::string fragmentSource_;
  stage::Subscription listener_;
};

// Shaders by name. A name that is added twice, or asked for and never added, is a failed assertion.
class ShaderManager {
public:
  static ShaderManager& getInstance();

  void addShader(const std::string& name, std::string vertexSource, std::string fragmentSource);
  bool isAdded(const std::string& name) const { return shaders_.contains(name); }

  stage::Program* getProgram(const std::string& name) const;
  stage::ProgramState* createProgramState(const std::string& name) const;

private:
  const Shader* find(const std::string& name) const;

  std::map<std::string, std::unique_ptr<Shader>> shaders_;
};

}  // namespace qv
