#pragma once

#include <string>

#include "platform/bridge/NativeHost.hpp"

namespace desktop {

// The desktop as the game's device. Package ids come from the remote feed and name phone apps, so
// none counts as installed and none is ever run.
class PlatformHost : public bridge::NativeHost {
public:
  PlatformHost(const std::string& versionCode, const std::string& versionName);
};

// What a phone's activity would know of the app and the device. Nothing in it tells one player's
// machine from another's.
class ActivityHost : public bridge::NativeHost {
public:
  explicit ActivityHost(const std::string& versionCode);
};

}  // namespace desktop
