#pragma once

#include <string>

namespace desktop {

struct HostOptions {
  // Whether the ad hosts draw stand-ins. Otherwise no ad is ever ready.
  bool demoAds = false;

  // An empty code is reported as "1", since the game takes a change of it for an update.
  std::string versionCode;
  std::string versionName;
};

// Gives the bridge the desktop's host classes: the platform, the activity, the two ad networks and
// the tracker. Call it before each launch, once there is a director, which they may not outlive.
void registerHosts(const HostOptions& options);

}  // namespace desktop
