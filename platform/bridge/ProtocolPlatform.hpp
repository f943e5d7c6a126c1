#pragma once

#include <string>

#include "platform/bridge/Plugin.hpp"

namespace bridge {

// What the game asks of the device that it runs on. Each object has a host of its own, of the class
// "ProtocolPlatform"; without one, the answers are zero, false and empty.
class ProtocolPlatform : public Plugin {
public:
  ProtocolPlatform();

  // Pixels for each device-independent unit.
  double getMainScreenScale() const;

  std::string getVersionCode() const;
  std::string getVersionName() const;

  bool isAppInstalled(const std::string& packageId) const;
  void openApplication(const std::string& packageId) const;

  // Tells the device that the game is quitting.
  void finishActivity() const;
};

// Calls a static method of the host class "AppActivity" that takes nothing and gives a text, such
// as "getBundleId". Empty if the class or the method is missing.
std::string callActivity(const std::string& method);

}  // namespace bridge
