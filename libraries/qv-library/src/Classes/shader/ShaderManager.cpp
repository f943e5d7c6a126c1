/*
 * Keeps shader sources by name and compiles them on demand. ShaderManager owns the Shader objects,
 * while the compiled programs lie in the cache behind programs(), under the same names. A request
 * goes from the manager to the Shader, which asks the cache first and compiles only on a miss.
 */
#include "libraries/qv-library/src/Classes/shader/ShaderManager.hpp"

#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/scene/Director.hpp"

namespace qv {

using namespace stage;

std::unique_ptr<Shader> Shader::create(std::string name, std::string vertexSource,
                                       std::string fragmentSource) {
  return std::make_unique<Shader>(std::move(name), std::move(vertexSource),
                                  std::move(fragmentSource));
}

// The listener captures this, so a Shader must stay at its address; the manager therefore holds it
// by pointer.
Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)),
      vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)),
      listener_(events().listen(
          RendererRecreatedEvent, [this](const void*) { rebind(); }, -1)) {}

Program* Shader::getProgram() const {
  if (Program* known = programs().find(name_)) return known;
  auto* program = make<Program>(vertexSource_, fragmentSource_);
  // A failed program is not cached, so the next request compiles again.
  if (expect(program != nullptr, name_ + " compiles")) programs().add(name_, program);
  return program;
}

ProgramState* Shader::createProgramState() const {
  Program* program = getProgram();
  return program ? make<ProgramState>(program) : nullptr;
}

// Works on the cached object itself, so pointers to the program stay good. A program that was
// never requested is left for its first use.
void Shader::rebind() const {
  if (Program* program = programs().find(name_)) program->init();
}

ShaderManager& ShaderManager::getInstance() { return shared<ShaderManager>(); }

void ShaderManager::addShader(const std::string& name, std::string vertexSource,
                              std::string fragmentSource) {
  // On a duplicate name the sources added first stay in force.
  if (!expect(!isAdded(name), name + " is added once")) return;
  shaders_[name] = Shader::create(name, std::move(vertexSource), std::move(fragmentSource));
}

const Shader* ShaderManager::find(const std::string& name) const {
  return expect(isAdded(name), name + " has been added") ? shaders_.at(name).get() : nullptr;
}

Program* ShaderManager::getProgram(const std::string& name) const {
  const Shader* shader = find(name);
  return shader ? shader->getProgram() : nullptr;
}

ProgramState* ShaderManager::createProgramState(const std::string& name) const {
  const Shader* shader = find(name);
  return shader ? shader->createProgramState() : nullptr;
}

}  // namespace qv
