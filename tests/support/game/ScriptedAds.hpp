#pragma once

#include <memory>
#include <vector>

#include "app/services/ServiceLocator.hpp"

namespace support {

// An ad network whose videos end when and how a test says.
class ScriptedAds : public morvantelisk::NullAds {
public:
  // These put a new one in that slot of the running game, which owns it.
  static ScriptedAds& installFirst() {
    return install(morvantelisk::ServiceLocator::registerAdsAdmob);
  }
  static ScriptedAds& installSecond() {
    return install(morvantelisk::ServiceLocator::registerAdsUnity);
  }

  void showBannerAd() override { bannerShown = true; }
  void hideBannerAd() override { bannerShown = false; }
  stage::Size getBannerAdSize() override { return bannerSize; }
  bool hasRewardedVideo() const override { return videoReady; }
  void showRewardedVideo(const RewardCallback& callback) override { videos.push_back(callback); }

  bool bannerShown = true;
  // None unless a test gives it one, in points.
  stage::Size bannerSize;
  bool videoReady = true;
  // One for each video that was started: calling it ends that video.
  std::vector<RewardCallback> videos;

private:
  static ScriptedAds& install(void (*put)(std::unique_ptr<AdsInterface>)) {
    auto owned = std::make_unique<ScriptedAds>();
    ScriptedAds& network = *owned;
    put(std::move(owned));
    // The slot keeps it, which the analyser cannot see through the function pointer.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete)
    return network;
  }
};

}  // namespace support
