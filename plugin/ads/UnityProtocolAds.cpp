/*
 * Passes requests for banners, interstitials and rewarded videos to the host by method name. It
 * keeps no state of its own: whether an ad is available is asked of the host each time, and a
 * placement goes along unchanged.
 */
#include "plugin/ads/UnityProtocolAds.hpp"

#include "plugin/CallFunction.hpp"

namespace halvoren::plugin::ads {

using detail::callHost;

// Both settings travel as text, and the flag is spelled with a capital: `configureAds("g1", true)`
// sends "g1" and "True".
void UnityProtocolAds::configureAds(const std::string& gameId, bool isTest) {
  // This one method takes a table, where every other takes a JSON object.
  const bridge::Table settings{{{"UnityAdsAppID", gameId}, {"IsTest", isTest ? "True" : "False"}}};
  callHost(this, "configDeveloperInfo", settings);
}

bool UnityProtocolAds::hasBanner(const std::string& placement) const {
  return callHost<bool>(this, "hasBanner", placement);
}

void UnityProtocolAds::showBanner(const std::string& placement) {
  callHost(this, "showBanner", placement);
}

void UnityProtocolAds::cacheBanner(const std::string& placement) {
  callHost(this, "cacheBanner", placement);
}

// Takes no placement, unlike the other banner calls, so it can't single out one of several
// banners.
void UnityProtocolAds::hideBanner() { callHost(this, "hideBanner"); }

bool UnityProtocolAds::hasInterstitial(const std::string& placement) const {
  return callHost<bool>(this, "hasInterstitial", placement);
}

void UnityProtocolAds::showInterstitial(const std::string& placement) {
  callHost(this, "showInterstitial", placement);
}

void UnityProtocolAds::cacheInterstitial(const std::string& placement) {
  callHost(this, "cacheInterstitial", placement);
}

bool UnityProtocolAds::hasRewardedVideo(const std::string& placement) const {
  return callHost<bool>(this, "hasRewardedVideo", placement);
}

void UnityProtocolAds::showRewardedVideo(const std::string& placement) {
  callHost(this, "showRewardedVideo", placement);
}

void UnityProtocolAds::cacheRewardedVideo(const std::string& placement) {
  callHost(this, "cacheRewardedVideo", placement);
}

}  // namespace halvoren::plugin::ads
