#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "platform/bridge/AdsPlugin.hpp"
#include "plugin/ads/NativeAdAdvanced.hpp"

namespace halvoren::plugin::ads {

// What an AdMob plugin remembers of its ads, so that it can place them by name.
struct AdmobInstanceData {
  std::unordered_map<std::string, std::pair<int, int>> adSizes;
  int bannerWidth = 0;
  int bannerHeight = 0;
  int nativeExpressWidth = 0;
  int nativeExpressHeight = 0;
  std::string bannerAdId;
  std::string nativeExpressAdId;
};

// The typed face of the host class "AdsAdmob". Main thread only.
//
// Sizes are in device-independent units, apart from the two of `AdSize::SmartBanner`, which the
// host resolves. Places are in pixels from the screen's top-left corner.
class AdmobProtocolAds : public bridge::AdsPlugin {
public:
  struct AdSize {
    static const AdSize Banner, LargeBanner, MediumRectangle, FullBanner, Leaderboard, Skyscraper,
        SmartBanner;

    AdSize(std::string description, int width, int height)
        : description(std::move(description)), width(width), height(height) {}

    const std::string& getDescription() const { return description; }
    operator const std::string&() const { return description; }

    std::string description;
    int width;
    int height;
  };

  using AdsPlugin::AdsPlugin;

  void initialize(const std::string& applicationId);
  void addTestDevice(const std::string& deviceHash);
  void configMediationAdColony(const bridge::StringMap& settings);

  // Ads that stay on screen, by id. An id keeps the size of its first creation until it is
  // destroyed; one that was never created measures 0 by 0.
  void createBannerAd(const std::string& adId, int width, int height);
  void createNativeExpressAd(const std::string& adId, int width, int height);
  void createNativeAdvancedAd(const std::string& adId, admob::NativeAdAdvancedType type,
                              const std::string& layoutId, int width, int height,
                              const bridge::StringMap& details);
  void destroyAd(const std::string& adId);
  void showAd(const std::string& adId);
  void hideAd(const std::string& adId);
  void moveAd(const std::string& adId, int x, int y);
  void moveAd(const std::string& adId, bridge::AdPosition position);
  std::pair<int, int> getAdSize(const std::string& adId) const;
  std::pair<int, int> getAdSizeInPixels(const std::string& adId) const;

  int getSizeInPixels(int size) const;

  // The top-left corner of an ad of that size at `position`; (0, 0) for an unknown position.
  std::pair<int, int> computeAdViewPosition(bridge::AdPosition position, int width,
                                            int height) const;

  // Creates and shows a banner. The other banner operations mean the last one shown this way, or
  // the empty id before that.
  void showBannerAd(const std::string& adId, int width, int height);
  void showBannerAd(const std::string& adId, const AdSize& size, bridge::AdPosition position);
  void moveBannerAd(bridge::AdPosition position);
  void moveBannerAd(int x, int y);
  void hideBannerAd();
  int getBannerWidthInPixels() const;
  int getBannerHeightInPixels() const;

  // The same for native express ads.
  void showNativeExpressAd(const std::string& adId, int width, int height);
  void showNativeExpressAd(const std::string& adId, int width, int height,
                           bridge::AdPosition position);
  void showNativeExpressAd(const std::string& adId, int width, int height, int x, int y);
  void moveNativeExpressAd(bridge::AdPosition position);
  void moveNativeExpressAd(int x, int y);
  void hideNativeExpressAd();

  // Full-screen ads, whose end reaches the result callback.
  void loadInterstitialAd(const std::string& adUnitId);
  bool hasInterstitialAd() const;
  void showInterstitialAd();
  void loadRewardedAd(const std::string& adUnitId);
  bool hasRewardedAd() const;
  void showRewardedAd();

  const AdmobInstanceData& getInstanceData() const { return data_; }

private:
  AdmobInstanceData data_;
};

}  // namespace halvoren::plugin::ads
