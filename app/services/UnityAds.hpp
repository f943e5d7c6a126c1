#pragma once

#include <string>

#include "app/services/PluginAds.hpp"
#include "plugin/ads/UnityProtocolAds.hpp"

namespace morvantelisk {

// Unity's ads, which it loads by itself. Without its plugin it has none. At most one exists at a
// time.
class UnityAds : public PluginAds {
public:
  struct Placements {
    std::string banner;
    std::string interstitial;
    std::string rewardedVideo;
  };

  UnityAds(const std::string& gameId, Placements placements);
  ~UnityAds() override;

  bool hasBannerAd() const;
  void showBannerAd() override;
  void hideBannerAd() override;
  bool hasInterstitialAd() const override;
  bool hasRewardedVideo() const override;

private:
  void startInterstitialAd() override { plugin_->showInterstitial(placements_.interstitial); }
  void startRewardedVideo() override { plugin_->showRewardedVideo(placements_.rewardedVideo); }

  Placements placements_;
  halvoren::plugin::ads::UnityProtocolAds* plugin_;
};

}  // namespace morvantelisk
