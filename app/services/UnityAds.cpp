/*
 * Hands each call to one plugin, borrowed from the plugin manager, with the placement that belongs
 * to that kind of ad. If none was loaded, the queries answer false and the banner calls do
 * nothing.
 */
#include "app/services/UnityAds.hpp"

#include "plugin/HalvorenPluginManager.hpp"

namespace morvantelisk {

using namespace halvoren::plugin;

UnityAds::UnityAds(const std::string& gameId, Placements placements)
    : placements_(std::move(placements)),
      plugin_(HalvorenPluginManager::getInstance()->loadAdsPlugin<ads::UnityProtocolAds>(
          AdsPluginType::Unity)) {
  if (!plugin_) return;
  plugin_->configureAds(gameId, /*isTest=*/false);
  listenTo(*plugin_);
}

UnityAds::~UnityAds() {
  // Names the type, not the pointer held here, and runs even if loading gave null.
  HalvorenPluginManager::getInstance()->unloadAdsPlugin(AdsPluginType::Unity);
}

bool UnityAds::hasBannerAd() const { return plugin_ && plugin_->hasBanner(placements_.banner); }

void UnityAds::showBannerAd() {
  if (plugin_) plugin_->showBanner(placements_.banner);
}

void UnityAds::hideBannerAd() {
  if (plugin_) plugin_->hideBanner();
}

bool UnityAds::hasInterstitialAd() const {
  return plugin_ && plugin_->hasInterstitial(placements_.interstitial);
}

bool UnityAds::hasRewardedVideo() const {
  return plugin_ && plugin_->hasRewardedVideo(placements_.rewardedVideo);
}

}  // namespace morvantelisk
