#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/bridge/Plugin.hpp"

namespace bridge {

// Owns the loaded plugins, at most one of each host class. Main thread only.
class PluginLoader {
public:
  // The plugin of that class, made as a `Wrapper` unless it is loaded already. Null for a null or
  // empty name; null and a log entry for a class that is missing or not of `category`.
  template <class Wrapper = Plugin>
  Wrapper* load(const char* className, Category category) {
    constexpr Wrap wrap = [](std::string name,
                             std::unique_ptr<Host> host) -> std::unique_ptr<Plugin> {
      return std::make_unique<Wrapper>(std::move(name), std::move(host));
    };
    return dynamic_cast<Wrapper*>(findOrLoad(className, category, wrap));
  }

  // Destroys the plugin of that class and its host, if it is loaded. The name may be null.
  void unload(const char* className);

private:
  using Wrap = std::unique_ptr<Plugin> (*)(std::string, std::unique_ptr<Host>);

  Plugin* findOrLoad(const char* className, Category category, Wrap wrap);

  std::map<std::string, std::unique_ptr<Plugin>> plugins_;
};

}  // namespace bridge
