/*
 * Forwards ad requests to the host by method name and keeps the little state needed to place ads.
 * Creating an ad records its size by id; moving it to a named position looks that size up, asks
 * the host for the screen size and for the ad's size in pixels, and ends in the plain pixel move.
 * The banner and native express shortcuts are built on these general calls and remember the last
 * id they showed, so their move and hide calls need no id.
 */
#include "plugin/ads/AdmobProtocolAds.hpp"

#include "plugin/CallFunction.hpp"

namespace halvoren::plugin::ads {

using bridge::AdPosition;
using detail::callHost;
using AdSize = AdmobProtocolAds::AdSize;

const AdSize AdSize::Banner{"0", 320, 50};
const AdSize AdSize::LargeBanner{"1", 320, 100};
const AdSize AdSize::MediumRectangle{"2", 320, 250};
const AdSize AdSize::FullBanner{"3", 468, 60};
const AdSize AdSize::Leaderboard{"4", 728, 90};
const AdSize AdSize::Skyscraper{"5", 120, 600};
// Holds two bridge constants in place of measurements. They are recorded and sent on like ordinary
// sizes, so code here must not do arithmetic on them before `getSizeInPixels` has had the host
// convert them.
const AdSize AdSize::SmartBanner{"6", bridge::FullScreenWidth, bridge::AutomaticHeight};

void AdmobProtocolAds::initialize(const std::string& applicationId) {
  callHost(this, "initialize", applicationId);
}

void AdmobProtocolAds::addTestDevice(const std::string& deviceHash) {
  callHost(this, "addTestDevice", deviceHash);
}

void AdmobProtocolAds::configMediationAdColony(const bridge::StringMap& settings) {
  callHost(this, "configMediationAdColony", settings);
}

void AdmobProtocolAds::createBannerAd(const std::string& adId, int width, int height) {
  // Leaves an existing entry alone: creating "a" at 320 by 50 and again at 728 by 90 keeps 320 by
  // 50 here, while the host call below carries the new numbers.
  data_.adSizes.try_emplace(adId, width, height);
  callHost(this, "createBannerAd", adId, width, height);
}

void AdmobProtocolAds::createNativeExpressAd(const std::string& adId, int width, int height) {
  data_.adSizes.try_emplace(adId, width, height);
  callHost(this, "createNativeExpressAd", adId, width, height);
}

void AdmobProtocolAds::createNativeAdvancedAd(const std::string& adId,
                                              admob::NativeAdAdvancedType type,
                                              const std::string& layoutId, int width, int height,
                                              const bridge::StringMap& details) {
  data_.adSizes.try_emplace(adId, width, height);
  callHost(this, "createNativeAdvancedAd", adId, static_cast<int>(type), layoutId, width, height,
           details);
}

void AdmobProtocolAds::destroyAd(const std::string& adId) {
  callHost(this, "destroyAd", adId);
  // Forgetting the size lets the same id be created later with another one. An id that was never
  // recorded is ignored.
  data_.adSizes.erase(adId);
}

void AdmobProtocolAds::showAd(const std::string& adId) { callHost(this, "showAd", adId); }

void AdmobProtocolAds::hideAd(const std::string& adId) { callHost(this, "hideAd", adId); }

void AdmobProtocolAds::moveAd(const std::string& adId, int x, int y) {
  callHost(this, "moveAd", adId, x, y);
}

// Uses the recorded size, so the ad should have been created first; otherwise it is placed as if
// it measured 0 by 0. The last step is the overload that takes pixels.
void AdmobProtocolAds::moveAd(const std::string& adId, AdPosition position) {
  const auto [width, height] = getAdSize(adId);
  const auto [x, y] = computeAdViewPosition(position, width, height);
  moveAd(adId, x, y);
}

std::pair<int, int> AdmobProtocolAds::getAdSize(const std::string& adId) const {
  const auto found = data_.adSizes.find(adId);
  return found == data_.adSizes.end() ? std::pair(0, 0) : found->second;
}

std::pair<int, int> AdmobProtocolAds::getAdSizeInPixels(const std::string& adId) const {
  const auto [width, height] = getAdSize(adId);
  return {getSizeInPixels(width), getSizeInPixels(height)};
}

// Asks the host at each call; no result is kept here.
int AdmobProtocolAds::getSizeInPixels(int size) const {
  return callHost<int>(this, "getSizeInPixels", size);
}

std::pair<int, int> AdmobProtocolAds::computeAdViewPosition(AdPosition position, int width,
                                                            int height) const {
  const int screenWidth = callHost<int>(this, "getRealScreenWidthInPixels");
  const int screenHeight = callHost<int>(this, "getRealScreenHeightInPixels");
  // `right` and `bottom` are the offsets that put the ad flush with the far edges; halving them
  // centres it. On a 1080 by 1920 screen, an ad that the host converts to 960 by 150 pixels gives
  // 120 and 1770, so Centre is (60, 885) and BottomRight (120, 1770). An ad larger than the screen
  // makes them negative.
  const int right = screenWidth - getSizeInPixels(width);
  const int bottom = screenHeight - getSizeInPixels(height);
  switch (position) {
    case AdPosition::Centre: return {right / 2, bottom / 2};
    case AdPosition::Top: return {right / 2, 0};
    case AdPosition::TopLeft: return {0, 0};
    case AdPosition::TopRight: return {right, 0};
    case AdPosition::Bottom: return {right / 2, bottom};
    case AdPosition::BottomLeft: return {0, bottom};
    case AdPosition::BottomRight: return {right, bottom};
  }
  // Reached only by a value that matches no case. Without a default label, the compiler can warn
  // when a new enumerator is not handled.
  return {0, 0};
}

void AdmobProtocolAds::showBannerAd(const std::string& adId, int width, int height) {
  data_.bannerWidth = width;
  data_.bannerHeight = height;
  data_.bannerAdId = adId;
  createBannerAd(adId, width, height);
  showAd(adId);
}

void AdmobProtocolAds::showBannerAd(const std::string& adId, const AdSize& size,
                                    AdPosition position) {
  // Must come before the move, which goes to whichever banner id was remembered last.
  showBannerAd(adId, size.width, size.height);
  moveBannerAd(position);
}

void AdmobProtocolAds::moveBannerAd(AdPosition position) { moveAd(data_.bannerAdId, position); }

void AdmobProtocolAds::moveBannerAd(int x, int y) { moveAd(data_.bannerAdId, x, y); }

void AdmobProtocolAds::hideBannerAd() { hideAd(data_.bannerAdId); }

// Converts the width given to the last `showBannerAd`, not the one recorded by id. Before any
// banner it converts 0.
int AdmobProtocolAds::getBannerWidthInPixels() const { return getSizeInPixels(data_.bannerWidth); }

int AdmobProtocolAds::getBannerHeightInPixels() const {
  return getSizeInPixels(data_.bannerHeight);
}

// Remembers the id first, so that the move and hide calls below reach this ad. The width and
// height kept here can be read through `getInstanceData`.
void AdmobProtocolAds::showNativeExpressAd(const std::string& adId, int width, int height) {
  data_.nativeExpressAdId = adId;
  data_.nativeExpressWidth = width;
  data_.nativeExpressHeight = height;
  createNativeExpressAd(adId, width, height);
  showAd(adId);
}

void AdmobProtocolAds::showNativeExpressAd(const std::string& adId, int width, int height,
                                           AdPosition position) {
  showNativeExpressAd(adId, width, height);
  moveNativeExpressAd(position);
}

void AdmobProtocolAds::showNativeExpressAd(const std::string& adId, int width, int height, int x,
                                           int y) {
  showNativeExpressAd(adId, width, height);
  moveNativeExpressAd(x, y);
}

void AdmobProtocolAds::moveNativeExpressAd(AdPosition position) {
  moveAd(data_.nativeExpressAdId, position);
}

void AdmobProtocolAds::moveNativeExpressAd(int x, int y) { moveAd(data_.nativeExpressAdId, x, y); }

void AdmobProtocolAds::hideNativeExpressAd() { hideAd(data_.nativeExpressAdId); }

// The ad unit is named only when loading; the query and the show call that go with it take no id,
// so the host keeps track of what was loaded.
void AdmobProtocolAds::loadInterstitialAd(const std::string& adUnitId) {
  callHost(this, "loadInterstitialAd", adUnitId);
}

bool AdmobProtocolAds::hasInterstitialAd() const {
  return callHost<bool>(this, "hasInterstitialAd");
}

void AdmobProtocolAds::showInterstitialAd() { callHost(this, "showInterstitialAd"); }

void AdmobProtocolAds::loadRewardedAd(const std::string& adUnitId) {
  callHost(this, "loadRewardedAd", adUnitId);
}

bool AdmobProtocolAds::hasRewardedAd() const { return callHost<bool>(this, "hasRewardedAd"); }

void AdmobProtocolAds::showRewardedAd() { callHost(this, "showRewardedAd"); }

}  // namespace halvoren::plugin::ads
