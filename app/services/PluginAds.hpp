#pragma once

#include <deque>
#include <memory>

#include "app/services/AdsInterface.hpp"

namespace bridge {
class AdsPlugin;
}

namespace morvantelisk {

// What the networks behind a plugin share: callbacks wait in line until the plugin reports, from
// whatever thread, that their kind of ad has ended. What a network lacks, it does as `NullAds`.
class PluginAds : public NullAds {
public:
  void showInterstitialAd(const InterstitialCallback& callback) final;
  void showRewardedVideo(const RewardCallback& callback) final;

protected:
  void listenTo(bridge::AdsPlugin& plugin);

  // Called only when an ad is ready.
  virtual void startInterstitialAd() = 0;
  virtual void startRewardedVideo() = 0;
  // Called after an ad, and after a request that found none.
  virtual void loadInterstitialAd() {}
  virtual void loadRewardedVideo() {}

private:
  void onAdResult(int code);
  void flushInterstitialAdCallbacks();
  void flushRewardedVideoCallbacks(bool earned);

  std::deque<InterstitialCallback> interstitialCallbacks_;
  std::deque<RewardCallback> rewardCallbacks_;
  // A result that is on its way to the main thread checks this first.
  std::shared_ptr<PluginAds*> self_ = std::make_shared<PluginAds*>(this);
};

}  // namespace morvantelisk
