#pragma once

#include <string>

#include "Classes/common/feed/AppEvent.hpp"
#include "platform/stage/core/Geometry.hpp"

namespace stage {
class Value;
}

namespace morvantelisk {

// Sets of pictures, at one, two and four pixels a point.
enum class ResourcesPackage { Low, High, Highest };

// The game's fixed values, and what the last feed said.
class Config {
public:
  static Config& getInstance();

  static constexpr stage::Size getDesignResolution() { return {480, 320}; }
  // 1 to 3 name a package; 0 leaves it to the window's size.
  static constexpr int getScreenSize() { return 2; }
  static ResourcesPackage getResourcesPackage(int screenSize = getScreenSize());
  static constexpr bool isDebugModeEnabled() { return false; }
  static std::string getPartner() { return "38KOVO"; }
  // What the feed's "VersionCode" is compared with: the version that the platform says the program
  // is, which on the desktop is the build's; empty where the platform does not say.
  static std::string getVersionCode();

  // Empty where the platform does not say.
  static std::string getBundleId();
  static std::string getBuildCode();
  static std::string getUDID();
  static std::string getDeviceName();

  // Takes over a feed. Anything but a JSON object with a "Code" changes nothing.
  void onUpdate(const std::string& document);

  int getApiStatusCode() const { return apiStatusCode_; }
  const std::string& getApiMessage() const { return apiMessage_; }
  const std::string& getApiUrl() const { return apiUrl_; }
  const AppVersion& getAppVersion() const { return appVersion_; }

  // Whether there is such an entry, with all its pictures cached.
  bool isAppEventReady(int id);
  bool isAppPromoteReady(int id);

private:
  static std::map<int, AppEvent> _parseEvent(const stage::Value& list);

  int apiStatusCode_ = 0;
  std::string apiMessage_;
  std::string apiUrl_;
  AppVersion appVersion_;
};

}  // namespace morvantelisk
