#pragma once

#include <string>

#include "platform/bridge/AdsPlugin.hpp"

namespace halvoren::plugin::ads {

// The typed face of the host class "AdsUnity", which knows its ads by placement. The end of a
// full-screen ad reaches the result callback. Main thread only.
class UnityProtocolAds : public bridge::AdsPlugin {
public:
  using AdsPlugin::AdsPlugin;

  void configureAds(const std::string& gameId, bool isTest);

  bool hasBanner(const std::string& placement) const;
  void showBanner(const std::string& placement);
  void cacheBanner(const std::string& placement);
  void hideBanner();

  bool hasInterstitial(const std::string& placement) const;
  void showInterstitial(const std::string& placement);
  void cacheInterstitial(const std::string& placement);

  bool hasRewardedVideo(const std::string& placement) const;
  void showRewardedVideo(const std::string& placement);
  void cacheRewardedVideo(const std::string& placement);
};

}  // namespace halvoren::plugin::ads
