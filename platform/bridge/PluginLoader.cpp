/*
 * Finds a plugin by class name, or has the registry make its host and wraps that, and keeps it
 * until it is unloaded.
 */
#include "platform/bridge/PluginLoader.hpp"

#include "platform/bridge/HostRegistry.hpp"
#include "platform/stage/core/Log.hpp"

namespace bridge {

// Pointers that `load` gave for this class dangle afterwards.
void PluginLoader::unload(const char* className) {
  if (className) plugins_.erase(className);
}

Plugin* PluginLoader::findOrLoad(const char* className, Category category, Wrap wrap) {
  if (!className || !*className) return nullptr;
  if (const auto found = plugins_.find(className); found != plugins_.end()) {
    return found->second.get();
  }

  auto host = HostRegistry::getInstance().instantiate(className);
  if (!host) return nullptr;
  if (host->getCategory() != category) {
    stage::log(stage::LogLevel::Warning, LogTag, className, " is not the kind of plugin asked for");
    // The host just made is destroyed here and nothing is stored.
    return nullptr;
  }
  return (plugins_[className] = wrap(className, std::move(host))).get();
}

}  // namespace bridge
