#pragma once

#include <string>

#include "app/services/PluginAds.hpp"
#include "plugin/ads/AdmobProtocolAds.hpp"

namespace morvantelisk {

// AdMob's ads. The banner runs along the top edge; full-screen ad units are loaded in rotation.
// Without its plugin it has no ads. At most one exists at a time.
class GoogleAds : public PluginAds {
public:
  struct Ids {
    std::string application;
    std::string banner;
    std::string nativeExpress;
    std::string nativeAdvanced;
    std::deque<std::string> interstitials;
    std::deque<std::string> rewardedVideos;
  };

  explicit GoogleAds(Ids ids);
  ~GoogleAds() override;

  void showBannerAd() override;
  void hideBannerAd() override;
  stage::Size getBannerAdSize() override;
  void showNativeExpressAd(float width, float height, float x, float y) override;
  void hideNativeExpressAd() override;
  bool hasInterstitialAd() const override;
  bool hasRewardedVideo() const override;

  void showNativeAdvancedAd(halvoren::plugin::ads::admob::NativeAdAdvancedType type,
                            const std::string& layoutId, float width, float height, float x,
                            float y, const bridge::StringMap& details);
  void hideNativeAdvancedAd();

private:
  void startInterstitialAd() override { plugin_->showInterstitialAd(); }
  void startRewardedVideo() override { plugin_->showRewardedAd(); }
  void loadInterstitialAd() final;
  void loadRewardedVideo() final;
  void showAt(const std::string& id, float x, float y);

  Ids ids_;
  halvoren::plugin::ads::AdmobProtocolAds* plugin_;
};

}  // namespace morvantelisk
