/*
 * Keeps one factory for each host class name and runs it afresh for each request, so callers never
 * share a host that came from here.
 */
#include "platform/bridge/HostRegistry.hpp"

#include <utility>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Shared.hpp"

namespace bridge {

HostRegistry& HostRegistry::getInstance() { return stage::shared<HostRegistry>(); }

void HostRegistry::add(const std::string& className, Factory factory) {
  factories_[className] = std::move(factory);
}

std::unique_ptr<Host> HostRegistry::instantiate(const std::string& className) const {
  const auto found = factories_.find(className);
  // The caller owns the new object; the registry keeps no trace of it.
  if (found != factories_.end()) return found->second();
  stage::log(stage::LogLevel::Warning, LogTag, "There is no host class ", className);
  return nullptr;
}

}  // namespace bridge
