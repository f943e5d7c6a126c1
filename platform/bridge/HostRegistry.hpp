#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bridge/Host.hpp"

namespace bridge {

inline constexpr std::string_view LogTag = "bridge";

// The host classes of this platform, by name. The platform fills it before the game launches; it
// is a shared object, so a relaunch starts with none. Main thread only.
class HostRegistry {
public:
  using Factory = std::function<std::unique_ptr<Host>()>;

  static HostRegistry& getInstance();

  // Replaces any class of that name. Objects already made are not affected.
  void add(const std::string& className, Factory factory);

  // A new object of the class, or null and a log entry if there is no such class.
  std::unique_ptr<Host> instantiate(const std::string& className) const;

private:
  std::map<std::string, Factory> factories_;
};

}  // namespace bridge
