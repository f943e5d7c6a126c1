/*
 * Runs the plugin wrappers and the platform queries against the hosts of the desktop build, inside
 * a stage that the test steps by hand. Each test registers the hosts with the options it needs and
 * then calls the wrappers as the game would. Ad results come back as codes, which the fixture
 * collects in order, and the demo ads are nodes that the test finds by name, taps or waits out.
 */
#include "platform/bridge/ProtocolPlatform.hpp"
#include "platform/desktop/hosts/DemoCard.hpp"
#include "platform/desktop/hosts/DesktopHosts.hpp"
#include "plugin/HalvorenPluginManager.hpp"
#include "plugin/ads/AdmobProtocolAds.hpp"
#include "plugin/ads/UnityProtocolAds.hpp"
#include "plugin/analytics/GoogleProtocolAnalytics.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace halvoren::plugin;
using testing::ElementsAre;

class DesktopHosts : public support::StageTest {
protected:
  template <class Wrapper>
  Wrapper& load(AdsPluginType type, bool demo) {
    // The hosts are registered before the plugin is loaded, so that the plugin meets the ones with
    // the wanted demo setting.
    desktop::registerHosts({.demoAds = demo});
    Wrapper& plugin = *HalvorenPluginManager::getInstance()->loadAdsPlugin<Wrapper>(type);
    plugin.setResultCallback([this](int code, const std::string&) { results.push_back(code); });
    return plugin;
  }

  ads::AdmobProtocolAds& admob(bool demo) {
    return load<ads::AdmobProtocolAds>(AdsPluginType::Admob, demo);
  }

  std::vector<int> results;
};

TEST_F(DesktopHosts, TheDeviceAnswersRunsNoAppAndQuits) {
  desktop::registerHosts({.versionName = "2.5"});
  const bridge::ProtocolPlatform platform;
  EXPECT_GT(platform.getMainScreenScale(), 0);
  EXPECT_NE(platform.getVersionCode(), "");
  EXPECT_EQ(platform.getVersionName(), "2.5");
  // The path of a real program still does not count as an installed app.
  EXPECT_FALSE(platform.isAppInstalled("/bin/sh"));
  EXPECT_EQ(bridge::callActivity("getBundleId"), "morvantelisk");
  platform.finishActivity();
  EXPECT_TRUE(stage::director().hasEnded());
}

TEST_F(DesktopHosts, ByDefaultNoAdIsReadyAndAShowStillEnds) {
  auto& plugin = admob(false);
  plugin.loadInterstitialAd("");
  plugin.showBannerAd("banner", 100, 20);
  EXPECT_FALSE(plugin.hasInterstitialAd());
  plugin.showInterstitialAd();
  plugin.showRewardedAd();
  // With no ad to show, each show still reports its end, 63 for the interstitial and 74 for the
  // rewarded ad, so a game that waits for the end goes on. No 75 comes, so nothing is earned.
  EXPECT_THAT(results, ElementsAre(63, 74));
  EXPECT_EQ(stage::director().getOverlay().getChildrenCount(), 0u);
  // A screen that makes room for the banner makes none.
  EXPECT_EQ(plugin.getSizeInPixels(bridge::AutomaticHeight), 0);
}

TEST_F(DesktopHosts, TheDemoBannerLiesWhereItWasMoved) {
  auto& plugin = admob(true);
  plugin.showBannerAd("banner", bridge::FullScreenWidth, bridge::AutomaticHeight);
  plugin.moveBannerAd(bridge::AdPosition::Bottom);
  ASSERT_NE(find("demoBanner"), nullptr);
  EXPECT_THAT(centerOf(*find("demoBanner")), support::IsNear(240, 8));
  EXPECT_GT(plugin.getSizeInPixels(bridge::AutomaticHeight), 0);
  plugin.hideBannerAd();
  EXPECT_EQ(find("demoBanner"), nullptr);
}

TEST_F(DesktopHosts, ADemoVideoTakesTheInputAndEarnsOnlyIfWatchedToTheEnd) {
  auto& plugin = load<ads::UnityProtocolAds>(AdsPluginType::Unity, true);
  plugin.configureAds("", false);
  // The subscription is kept in a variable because the listener has to last as long as the ads do.
  const auto game = stage::events().listenToKeys(
      scene(), {.released = [](auto, auto&) { FAIL() << "a key reached the game"; }});
  plugin.showRewardedVideo("video");
  saveScreenshot("demo-ad");
  // Enter neither closes the card nor gets through to the scene, so the video still runs its full
  // time below.
  pressKey(stage::Key::Enter);
  run(desktop::DemoCard::Seconds);
  plugin.showRewardedVideo("video");
  tap("demoSkip");
  plugin.showInterstitial("video");
  pressBack();
  // The video watched to the end gives 75 and then 74, the skipped one only 74, and the
  // interstitial closed with the back key 63.
  EXPECT_THAT(results, ElementsAre(75, 74, 74, 63));
  EXPECT_EQ(find("demoCard"), nullptr);
}

TEST_F(DesktopHosts, HitsGoToTheDebugLog) {
  desktop::registerHosts({});
  HalvorenPluginManager::getInstance()
      ->loadAnalyticsPlugin(AnalyticsPluginType::Google)
      ->trackEvent("Home scene", "Menu button", "", -1);
  // The empty label is sent too, and the value -1 travels as text.
  EXPECT_THAT(log.messages(stage::LogLevel::Debug),
              ElementsAre(R"(sendHit({&ea: "Menu button", &ec: "Home scene", &el: "", &ev: "-1", )"
                          R"(&t: "event"}))"));
  EXPECT_THAT(log.messages(stage::LogLevel::Info), testing::IsEmpty());
}

}  // namespace
