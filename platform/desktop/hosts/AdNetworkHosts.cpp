/*
 * Binds the names that the game may call on its two ad networks to lambdas, nearly all of the
 * binding being done while a host is constructed. Banner calls go on to the banner helpers of
 * AdHost, and full-screen calls to showFullScreen(). What links one call to a later one is a
 * readiness flag in the host: loading or configuring sets it in a demo, the "has" calls report it,
 * and showing passes it on. Many lambdas hold `this` or a reference to such a flag, so they must
 * not be called once the host is gone.
 */
#include "platform/desktop/hosts/AdNetworkHosts.hpp"

#include <utility>

#include "platform/bridge/AdsPlugin.hpp"
#include "platform/desktop/hosts/Screen.hpp"

namespace desktop {

using bridge::Object;
using std::string;

AdmobHost::AdmobHost(bool demo) : AdHost("AdMob", demo) {
  // There is no account to set up.
  expose("initialize", [](const string&) {});
  expose("addTestDevice", [](const string&) {});
  expose("configMediationAdColony", [](const Object&) {});

  expose("getRealScreenWidthInPixels", &screen::widthInPixels);
  expose("getRealScreenHeightInPixels", &screen::heightInPixels);
  // Without stand-ins nothing is drawn, so nothing takes room from the screens.
  expose("getSizeInPixels", [this](int length) { return isDemo() ? screen::toPixels(length) : 0; });

  exposeBanners();
  exposeFullScreen("InterstitialAd", FullScreenAd::Interstitial, interstitialLoaded_);
  exposeFullScreen("RewardedAd", FullScreenAd::RewardedVideo, rewardedLoaded_);
}

void AdmobHost::exposeBanners() {
  // Argument 1 is the id, and the height follows the width: 2 reads the size from arguments 2 and
  // 3, while 4 reads it from 4 and 5 and leaves 2 and 3 unread.
  const auto createWithSizeAt = [this](unsigned widthPosition) {
    return [this, widthPosition](const Object& call) {
      createBanner(call.argument(1).as<string>(), call.argument(widthPosition).as<int>(),
                   call.argument(widthPosition + 1).as<int>());
    };
  };
  expose("createBannerAd", createWithSizeAt(2));
  expose("createNativeExpressAd", createWithSizeAt(2));
  expose("createNativeAdvancedAd", createWithSizeAt(4));
  expose("moveAd", [this](const Object& call) {
    moveBanner(call.argument(1).as<string>(), call.argument(2).as<int>(),
               call.argument(3).as<int>());
  });
  expose("showAd", [this](const string& id) { setBannerShown(id, true); });
  expose("hideAd", [this](const string& id) { setBannerShown(id, false); });
  expose("destroyAd", [this](const string& id) { destroyBanner(id); });
}

// `loaded` must be a member of this host, since the lambdas keep the reference long after this
// method has returned.
void AdmobHost::exposeFullScreen(const string& name, FullScreenAd kind, bool& loaded) {
  expose("load" + name, [this, &loaded](const string&) { loaded = isDemo(); });
  expose("has" + name, [&loaded] { return loaded; });
  // The flag is cleared before the ad is shown, so a second show without a new load passes false
  // and ends at once.
  expose("show" + name,
         [this, kind, &loaded] { showFullScreen(kind, std::exchange(loaded, false)); });
}

UnityHost::UnityHost(bool demo) : AdHost("Unity Ads", demo) {
  expose("configDeveloperInfo", [this](const bridge::Table&) { ready_ = isDemo(); });
  for (const string name : {"Banner", "Interstitial", "RewardedVideo"}) {
    expose("has" + name, [this](const string&) { return ready_; });
    expose("cache" + name, [](const string&) {});
  }

  static constexpr const char* BannerId = "banner";
  createBanner(BannerId, bridge::FullScreenWidth, bridge::AutomaticHeight);
  // Before the host is configured this passes false, which leaves the banner hidden.
  expose("showBanner", [this](const string&) { setBannerShown(BannerId, ready_); });
  expose("hideBanner", [this] { setBannerShown(BannerId, false); });

  // Showing does not clear `ready_`, so the next ad needs no new call to be ready.
  expose("showInterstitial",
         [this](const string&) { showFullScreen(FullScreenAd::Interstitial, ready_); });
  expose("showRewardedVideo",
         [this](const string&) { showFullScreen(FullScreenAd::RewardedVideo, ready_); });
}

}  // namespace desktop
