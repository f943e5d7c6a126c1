#pragma once

#include <string>

#include "platform/bridge/ProtocolPlatform.hpp"

namespace morvantelisk {

// What the game asks of the device beyond a window and a loudspeaker.
class PlatformAgent {
public:
  static PlatformAgent& getInstance();

  // Pixels for each device-independent unit.
  float getDipScale() const { return static_cast<float>(platform_.getMainScreenScale()); }

  std::string getVersionCode() const { return platform_.getVersionCode(); }
  std::string getVersionName() const { return platform_.getVersionName(); }

  bool isAppInstalled(const std::string& id) const { return platform_.isAppInstalled(id); }
  void openApplication(const std::string& id) const { platform_.openApplication(id); }

  // The game ends after this frame.
  void exitApplication() const;

private:
  bridge::ProtocolPlatform platform_;
};

}  // namespace morvantelisk
