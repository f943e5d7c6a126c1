/*
 * Drives the plugin manager against recording hosts, which play the host's classes and count the
 * objects made of them. A load turns a type value into a class name, makes a host object and wraps
 * it. Later loads give the same wrapper until an unload, an end of the manager or a shutdown lets
 * it go. A host has to be set up before the load that needs it, and stays in place while its
 * counts are read.
 */
#include "plugin/HalvorenPluginManager.hpp"
#include "plugin/ads/AdmobProtocolAds.hpp"
#include "plugin/ads/UnityProtocolAds.hpp"
#include "tests/support/bridge/BridgeTest.hpp"

namespace halvoren::plugin {
namespace {

using ads::AdmobProtocolAds;
using ads::UnityProtocolAds;
using bridge::Category;
using support::RecordingHost;
using testing::ElementsAre;
using Manager = HalvorenPluginManager;
using Plugins = support::BridgeTest;

// Asked for anew on each call, since the last test goes on loading after `Manager::end()`.
Manager& manager() { return *Manager::getInstance(); }

// The values from 0 on load the classes `names`, and the next value loads nothing.
template <class Loaded, class Type>
void expectClasses(Loaded* (Manager::*load)(Type), void (Manager::*unload)(Type), Category category,
                   std::initializer_list<const char*> names) {
  int value = 0;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // The order of `names` is part of the check: the name at index n has to be the class of value
    // n, as AdsAdmob is for 1.
    const Type type{value++};
    const RecordingHost host(name, category);
    const Loaded* loaded = (manager().*load)(type);
    EXPECT_NE(loaded, nullptr);
    EXPECT_EQ((manager().*load)(type), loaded);
    EXPECT_EQ(host.madeObjects(), 1);
    (manager().*unload)(type);
    EXPECT_EQ(host.liveObjects(), 0);
  }
  // With two names this tries 2 and -1; with the empty list for purchases, 0 and -1. Unloading a
  // value that was never loaded has to pass as well.
  for (const Type unknown : {Type{value}, Type{-1}}) {
    EXPECT_EQ((manager().*load)(unknown), nullptr);
    (manager().*unload)(unknown);
  }
}

TEST_F(Plugins, EachTypeLoadsItsClassOnceUntilItIsUnloaded) {
  expectClasses(&Manager::loadAnalyticsPlugin, &Manager::unloadAnalyticsPlugin, Category::Analytics,
                {"AnalyticsFlurry", "AnalyticsGoogle"});
  expectClasses(&Manager::loadAdsPlugin<bridge::AdsPlugin>, &Manager::unloadAdsPlugin,
                Category::Ads,
                {"AdsColony", "AdsAdmob", "AdsChartboost", "AdsFacebook", "AdsFlurry", "AdsVungle",
                 "AdsUnity"});
  expectClasses(&Manager::loadDataPlugin, &Manager::unloadDataPlugin, Category::Data,
                {"DataGooglePlay"});
  expectClasses(&Manager::loadSocialPlugin, &Manager::unloadSocialPlugin, Category::Social,
                {"SocialFacebook", "SocialGameCenter", "SocialGooglePlay"});
  expectClasses(&Manager::loadIAPPlugin, &Manager::unloadIAPPlugin, Category::Purchase, {});
  expectClasses(&Manager::loadUserPlugin, &Manager::unloadUserPlugin, Category::User,
                {"UserFacebook", "UserGameCenter", "UserGooglePlay", "UserGooglePlus"});
  expectClasses(&Manager::loadBaaSPlugin, &Manager::unloadBaaSPlugin, Category::Backend,
                {"BaaSBaasbox", "BaaSParse"});
  expectClasses(&Manager::loadSharePlugin, &Manager::unloadSharePlugin, Category::Share,
                {"ShareFacebook", "ShareGooglePlus"});
  // An unknown value is turned away without a message, unlike a class that is missing or of
  // another kind.
  EXPECT_THAT(log_.messages(), ElementsAre());
}

TEST_F(Plugins, AClassThatIsMissingOrNoSuchPluginGivesNull) {
  const RecordingHost host("AdsUnity", Category::None);
  EXPECT_EQ(manager().loadAdsPlugin(AdsPluginType::Admob), nullptr);
  EXPECT_EQ(manager().loadAdsPlugin(AdsPluginType::Unity), nullptr);
  EXPECT_EQ(host.liveObjects(), 0);
  EXPECT_THAT(log_.messages(), ElementsAre("There is no host class AdsAdmob",
                                           "AdsUnity is not the kind of plugin asked for"));
}

TEST_F(Plugins, AnAdsPluginIsMadeAsItsOwnWrapperHoweverItIsFirstAskedFor) {
  const RecordingHost admob("AdsAdmob", Category::Ads), unity("AdsUnity", Category::Ads);
  // Asking with the wrong wrapper type gives null and must not spoil the next load with the right
  // one.
  EXPECT_EQ(manager().loadAdsPlugin<UnityProtocolAds>(AdsPluginType::Admob), nullptr);
  EXPECT_NE(manager().loadAdsPlugin<AdmobProtocolAds>(AdsPluginType::Admob), nullptr);
  // The plain load comes first here, so it must already have made a `UnityProtocolAds` for the
  // typed load to return the same pointer.
  const bridge::AdsPlugin* plain = manager().loadAdsPlugin(AdsPluginType::Unity);
  EXPECT_EQ(manager().loadAdsPlugin<UnityProtocolAds>(AdsPluginType::Unity), plain);
}

TEST_F(Plugins, AReloadedPluginRemembersNothing) {
  const RecordingHost host("AdsAdmob", Category::Ads);
  const auto load = [] { return manager().loadAdsPlugin<AdmobProtocolAds>(AdsPluginType::Admob); };
  load()->showBannerAd("b", 320, 50);
  // Any call of this fails the test; the report after the reload shows that the callback went with
  // the old plugin.
  load()->setResultCallback([](int, const std::string&) { ADD_FAILURE(); });

  manager().unloadAdsPlugin(AdsPluginType::Admob);
  EXPECT_EQ(load()->getAdSize("b"), std::pair(0, 0));
  EXPECT_EQ(load()->getInstanceData().bannerAdId, "");
  host.report(bridge::ad_result::InterstitialEnded);
}

TEST_F(Plugins, EndWithTheManagerAndAtShutDown) {
  const RecordingHost host("AdsUnity", Category::Ads);
  Manager::end();
  // The second round also shows that the manager can load again after its end.
  for (const auto end : {&Manager::end, &stage::destroySharedObjects}) {
    manager().loadAdsPlugin(AdsPluginType::Unity);
    EXPECT_EQ(host.liveObjects(), 1);
    end();
    EXPECT_EQ(host.liveObjects(), 0);
  }
}

}  // namespace
}  // namespace halvoren::plugin
