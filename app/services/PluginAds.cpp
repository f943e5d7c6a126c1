/*
 * Ties each request for a full-screen ad to its callback. If an ad is ready, the callback is
 * queued and the ad started; otherwise it is called at once and a load is requested. Results from
 * the plugin are posted to the scheduler, where they empty the matching queue.
 */
#include "app/services/PluginAds.hpp"

#include "platform/bridge/AdsPlugin.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

// A callback may add another, which is then completed too.
template <class Callback, class... Arguments>
void flush(std::deque<Callback>& queue, Arguments... arguments) {
  while (!queue.empty()) {
    // Taken out of the queue before it is called, so a flush started from inside the callback
    // cannot run it twice.
    const Callback callback = std::move(queue.front());
    queue.pop_front();
    callback(arguments...);
  }
}

}  // namespace

void PluginAds::showInterstitialAd(const InterstitialCallback& callback) {
  if (hasInterstitialAd()) {
    // Queued before the ad starts, so that its result finds the callback waiting.
    interstitialCallbacks_.push_back(callback);
    return startInterstitialAd();
  }
  callback();
  loadInterstitialAd();
}

void PluginAds::showRewardedVideo(const RewardCallback& callback) {
  if (hasRewardedVideo()) {
    rewardCallbacks_.push_back(callback);
    return startRewardedVideo();
  }
  callback(false);
  loadRewardedVideo();
}

void PluginAds::listenTo(bridge::AdsPlugin& plugin) {
  // The scheduler is fetched now, so the plugin's thread need not look it up. The weak pointer
  // expires with the service, and a result that arrives later is ignored.
  const auto adResultListener = [&scheduler = stage::scheduler(), self = std::weak_ptr(self_)](
                                    int code, const std::string&) {
    scheduler.post([self, code] {
      if (const auto service = self.lock()) (*service)->onAdResult(code);
    });
  };
  plugin.setResultCallback(adResultListener);
}

void PluginAds::onAdResult(int code) {
  if (code == bridge::ad_result::InterstitialEnded) {
    flushInterstitialAdCallbacks();
    loadInterstitialAd();
  } else if (code == bridge::ad_result::RewardedVideoEnded) {
    // A reward reported earlier has already emptied the queue with true, so this false reaches
    // only callbacks whose video ended unrewarded.
    flushRewardedVideoCallbacks(false);
    loadRewardedVideo();
  } else if (code == bridge::ad_result::RewardEarned) {
    flushRewardedVideoCallbacks(true);
  }
}

void PluginAds::flushInterstitialAdCallbacks() { flush(interstitialCallbacks_); }

void PluginAds::flushRewardedVideoCallbacks(bool earned) { flush(rewardCallbacks_, earned); }

}  // namespace morvantelisk
