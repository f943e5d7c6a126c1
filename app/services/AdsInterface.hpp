#pragma once

#include <functional>

#include "platform/stage/core/Geometry.hpp"

namespace morvantelisk {

// One network's ads. Lengths are in points, and places count from the top-left corner.
//
// The callback of a full-screen ad is called exactly once, on the main thread: at once if no ad is
// ready, and otherwise when the ad has ended, which may be after its caller is gone.
class AdsInterface {
public:
  using InterstitialCallback = std::function<void()>;
  using RewardCallback = std::function<void(bool earned)>;

  virtual ~AdsInterface() = default;

  virtual void showBannerAd() = 0;
  virtual void hideBannerAd() = 0;
  virtual stage::Size getBannerAdSize() = 0;

  virtual void showNativeExpressAd(float width, float height, float x, float y) = 0;
  virtual void hideNativeExpressAd() = 0;

  virtual bool hasInterstitialAd() const = 0;
  virtual void showInterstitialAd(const InterstitialCallback& callback) = 0;

  virtual bool hasRewardedVideo() const = 0;
  virtual void showRewardedVideo(const RewardCallback& callback) = 0;
};

// A network that never has an ad.
class NullAds : public AdsInterface {
public:
  void showBannerAd() override {}
  void hideBannerAd() override {}
  stage::Size getBannerAdSize() override { return {}; }
  void showNativeExpressAd(float, float, float, float) override {}
  void hideNativeExpressAd() override {}
  bool hasInterstitialAd() const override { return false; }
  void showInterstitialAd(const InterstitialCallback& callback) override { callback(); }
  bool hasRewardedVideo() const override { return false; }
  void showRewardedVideo(const RewardCallback& callback) override { callback(false); }
};

}  // namespace morvantelisk
