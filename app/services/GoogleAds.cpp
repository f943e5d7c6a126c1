/*
 * Serves AdMob's ads through a plugin that the plugin manager loads and keeps. The constructor
 * initializes the plugin, requests the first full-screen ads, registers for results and prepares
 * the banner. Later loads are prompted by the base class after an ad ends or a request finds none.
 * The pointer to the plugin may be null, and the public methods then do nothing or report no ad.
 */
#include "app/services/GoogleAds.hpp"

#include "Classes/common/Conversions.hpp"
#include "plugin/HalvorenPluginManager.hpp"

namespace morvantelisk {
namespace {

using namespace halvoren::plugin;

// Returns the front unit and moves it to the back: {a, b} becomes {b, a} and yields a, and the
// next call yields b. The queue must not be empty. The reference points into the queue, so use it
// before the queue changes.
const std::string& nextInRotation(std::deque<std::string>& units) {
  units.push_back(units.front());
  units.pop_front();
  return units.back();
}

// Drops the fraction: 49.9 becomes 49.
int inDp(float points) { return static_cast<int>(convertPointToDp(points)); }

int inPixels(float points) { return static_cast<int>(convertPointToPixel(points)); }

}  // namespace

GoogleAds::GoogleAds(Ids ids)
    : ids_(std::move(ids)),
      plugin_(HalvorenPluginManager::getInstance()->loadAdsPlugin<ads::AdmobProtocolAds>(
          AdsPluginType::Admob)) {
  if (!plugin_) return;
  // Comes before the other plugin calls, as AdMob must be initialized before ads are requested.
  plugin_->initialize(ids_.application);
  loadInterstitialAd();
  loadRewardedVideo();
  listenTo(*plugin_);
  plugin_->createBannerAd(ids_.banner, bridge::FullScreenWidth, bridge::AutomaticHeight);
  plugin_->moveAd(ids_.banner, bridge::AdPosition::Top);
}

GoogleAds::~GoogleAds() {
  // Releases the plugin by type, not by pointer, so this would also unload it for another
  // GoogleAds alive at the time.
  HalvorenPluginManager::getInstance()->unloadAdsPlugin(AdsPluginType::Admob);
}

void GoogleAds::showBannerAd() {
  if (plugin_) plugin_->showAd(ids_.banner);
}

void GoogleAds::hideBannerAd() {
  if (plugin_) plugin_->hideAd(ids_.banner);
}

stage::Size GoogleAds::getBannerAdSize() {
  if (!plugin_) return {};
  const auto inPoints = [&](int size) {
    return convertPixelToPoint(static_cast<float>(plugin_->getSizeInPixels(size)));
  };
  // Uses the same two size constants as the banner's creation, so the result matches that banner.
  // The plugin answers in pixels, hence the conversion.
  return {inPoints(bridge::FullScreenWidth), inPoints(bridge::AutomaticHeight)};
}

// Does not check the plugin; callers must have done so.
void GoogleAds::showAt(const std::string& id, float x, float y) {
  plugin_->showAd(id);
  plugin_->moveAd(id, inPixels(x), inPixels(y));
}

void GoogleAds::showNativeExpressAd(float width, float height, float x, float y) {
  if (!plugin_) return;
  // The plugin takes an ad's size in density-independent units but its position in pixels, so the
  // two go through different conversions.
  plugin_->createNativeExpressAd(ids_.nativeExpress, inDp(width), inDp(height));
  showAt(ids_.nativeExpress, x, y);
}

void GoogleAds::hideNativeExpressAd() {
  if (plugin_) plugin_->hideAd(ids_.nativeExpress);
}

void GoogleAds::showNativeAdvancedAd(ads::admob::NativeAdAdvancedType type,
                                     const std::string& layoutId, float width, float height,
                                     float x, float y, const bridge::StringMap& details) {
  if (!plugin_) return;
  plugin_->createNativeAdvancedAd(ids_.nativeAdvanced, type, layoutId, inDp(width), inDp(height),
                                  details);
  showAt(ids_.nativeAdvanced, x, y);
}

void GoogleAds::hideNativeAdvancedAd() {
  if (plugin_) plugin_->hideAd(ids_.nativeAdvanced);
}

bool GoogleAds::hasInterstitialAd() const { return plugin_ && plugin_->hasInterstitialAd(); }

bool GoogleAds::hasRewardedVideo() const { return plugin_ && plugin_->hasRewardedAd(); }

void GoogleAds::loadInterstitialAd() {
  // The check for an empty list protects nextInRotation(), which reads the front element.
  if (!plugin_ || ids_.interstitials.empty()) return;
  plugin_->loadInterstitialAd(nextInRotation(ids_.interstitials));
}

void GoogleAds::loadRewardedVideo() {
  if (!plugin_ || ids_.rewardedVideos.empty()) return;
  plugin_->loadRewardedAd(nextInRotation(ids_.rewardedVideos));
}

}  // namespace morvantelisk
