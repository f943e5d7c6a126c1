/*
 * Compares what the ads and analytics wrappers send to their hosts with the expected text of each
 * call: the method's name, its JNI signature and its arguments. The helpers build those texts, and
 * the fixture loads the three wrappers over recording hosts. A test calls a wrapper and then
 * empties the host's record with `takeCalls`, so whatever an earlier step left there would count
 * against the next check. Later tests go beyond single calls to placing, sizes, the ads last shown
 * and the sample hits.
 */
#include "plugin/HalvorenPluginManager.hpp"
#include "plugin/ads/AdmobProtocolAds.hpp"
#include "plugin/ads/UnityProtocolAds.hpp"
#include "plugin/analytics/GoogleProtocolAnalytics.hpp"
#include "tests/support/bridge/BridgeTest.hpp"

namespace halvoren::plugin {
namespace {

using bridge::AdPosition;
using bridge::Category;
using testing::ElementsAre;
using AdSize = ads::AdmobProtocolAds::AdSize;

// `result` is the JNI letter of the return type, V for void and Z for boolean: `hasBanner` with p
// and Z reads hasBanner (Ljava/lang/String;)Z "p".
std::string textCall(const std::string& method, const std::string& text, const char* result = "V") {
  return method + " (Ljava/lang/String;)" + result + " \"" + text + '"';
}

// The members come ready written and in the order of their keys, as the record shows them: &ea,
// &ec, &el, &ev, &t. In another order the texts would not match.
std::string objectCall(const std::string& method, const std::string& members) {
  return method + " (Lorg/json/JSONObject;)V {" + members + '}';
}

std::string adCall(const std::string& method, const std::string& adId, int first, int second) {
  return objectCall(method, "Param1: \"" + adId + "\", Param2: " + std::to_string(first) +
                                ", Param3: " + std::to_string(second));
}

// The three wrappers over recording hosts, on a screen of 1080 by 1920 at a density of 3.
class Wrappers : public support::BridgeTest {
protected:
  Wrappers() {
    admobHost_.answer("getRealScreenWidthInPixels", 1080);
    admobHost_.answer("getRealScreenHeightInPixels", 1920);
    admobHost_.answerWith("getSizeInPixels",
                          [](const bridge::Value& size) { return 3 * size.as<int>(); });
  }

  struct Row {
    std::function<void()> call;
    std::string received;
  };

  // One call of the wrapper must give exactly one call of the host. Rows run in order on the same
  // wrapper, so what one row leaves in it is there for the next.
  static void expectReceived(support::RecordingHost& host, const std::vector<Row>& rows) {
    for (const auto& [call, received] : rows) {
      call();
      EXPECT_THAT(host.takeCalls(), ElementsAre(received));
    }
  }

  // Members are set up in the order of declaration, so the hosts have to stand above the wrappers:
  // a load without its host class gives null, and the references below dereference what they get.
  support::RecordingHost admobHost_{"AdsAdmob", Category::Ads};
  support::RecordingHost unityHost_{"AdsUnity", Category::Ads};
  support::RecordingHost trackerHost_{"AnalyticsGoogle", Category::Analytics};
  HalvorenPluginManager& manager_ = *HalvorenPluginManager::getInstance();
  ads::AdmobProtocolAds& admob_ =
      *manager_.loadAdsPlugin<ads::AdmobProtocolAds>(AdsPluginType::Admob);
  ads::UnityProtocolAds& unity_ =
      *manager_.loadAdsPlugin<ads::UnityProtocolAds>(AdsPluginType::Unity);
  analytics::GoogleProtocolAnalytics& tracker_ =
      *manager_.loadAnalyticsPlugin(AnalyticsPluginType::Google);
};

TEST_F(Wrappers, EachCallReachesItsMethodWithItsSignatureAndArguments) {
  ads::admob::NativeAdAdvancedDetailBuilder details;
  // A part that is switched on goes out as its id, here "title"; one that is switched off goes out
  // as the text "false", and the id "x" set before it is dropped.
  details.setUsingHealine(true).setUsingHealineId("title").setUsingLogoId("x").setUsingLogo(false);
  const ads::admob::NativeAdAdvancedType type{7};
  const std::vector<Row> admobRows{
      {[&] { admob_.initialize("app"); }, R"(initialize (Ljava/lang/String;)V "app")"},
      {[&] { admob_.addTestDevice("hash"); }, textCall("addTestDevice", "hash")},
      {[&] {
         admob_.configMediationAdColony({{"zone", "z"}});
       },
       R"(configMediationAdColony (Lorg/json/JSONObject;)V {zone: "z"})"},
      {[&] { admob_.createBannerAd("b", 320, 50); },
       R"(createBannerAd (Lorg/json/JSONObject;)V {Param1: "b", Param2: 320, Param3: 50})"},
      {[&] { admob_.createNativeExpressAd("n", 1, 2); },
       adCall("createNativeExpressAd", "n", 1, 2)},
      {[&] { admob_.createNativeAdvancedAd("a", type, "wide", 3, 4, details.build()); },
       objectCall("createNativeAdvancedAd",
                  R"(Param1: "a", Param2: 7, Param3: "wide", Param4: 3, Param5: 4, )"
                  R"(Param6: {asset_headline: "title", asset_logo: "false"})")},
      {[&] { admob_.showAd("b"); }, textCall("showAd", "b")},
      {[&] { admob_.hideAd("b"); }, textCall("hideAd", "b")},
      {[&] { admob_.moveAd("b", 5, -6); }, adCall("moveAd", "b", 5, -6)},
      {[&] { admob_.destroyAd("b"); }, textCall("destroyAd", "b")},
      {[&] { admob_.getSizeInPixels(-2); }, "getSizeInPixels (I)I -2"},
      {[&] { admob_.loadInterstitialAd("unit"); }, textCall("loadInterstitialAd", "unit")},
      {[&] { admob_.hasInterstitialAd(); }, "hasInterstitialAd ()Z"},
      {[&] { admob_.showInterstitialAd(); }, "showInterstitialAd ()V"},
      {[&] { admob_.loadRewardedAd("unit"); }, textCall("loadRewardedAd", "unit")},
      {[&] { admob_.hasRewardedAd(); }, "hasRewardedAd ()Z"},
      {[&] { admob_.showRewardedAd(); }, "showRewardedAd ()V"},
      {[&] { admob_.hideBannerAd(); }, textCall("hideAd", "")},
  };
  // The settings travel in a Hashtable and not in a JSON object, with the flag spelt as the text
  // True or False.
  const std::vector<Row> unityRows{
      {[&] { unity_.configureAds("12", false); },
       R"(configDeveloperInfo (Ljava/util/Hashtable;)V {IsTest: "False", UnityAdsAppID: "12"})"},
      {[&] { unity_.configureAds("34", true); },
       R"(configDeveloperInfo (Ljava/util/Hashtable;)V {IsTest: "True", UnityAdsAppID: "34"})"},
      {[&] { unity_.hasBanner("p"); }, textCall("hasBanner", "p", "Z")},
      {[&] { unity_.showBanner("p"); }, textCall("showBanner", "p")},
      {[&] { unity_.cacheBanner("p"); }, textCall("cacheBanner", "p")},
      {[&] { unity_.hideBanner(); }, "hideBanner ()V"},
      {[&] { unity_.hasInterstitial("p"); }, textCall("hasInterstitial", "p", "Z")},
      {[&] { unity_.showInterstitial("p"); }, textCall("showInterstitial", "p")},
      {[&] { unity_.cacheInterstitial("p"); }, textCall("cacheInterstitial", "p")},
      {[&] { unity_.hasRewardedVideo("p"); }, textCall("hasRewardedVideo", "p", "Z")},
      {[&] { unity_.showRewardedVideo("p"); }, textCall("showRewardedVideo", "p")},
      {[&] { unity_.cacheRewardedVideo("p"); }, textCall("cacheRewardedVideo", "p")},
  };
  // Hits of different kinds share `sendHit`, and &t tells them apart. Numbers and flags go as
  // text: -1 as "-1", false as "0", 2.0f as "2". A transaction is a screenview hit that carries a
  // product, given as id, name, category and price.
  const std::vector<Row> trackerRows{
      {[&] { tracker_.configureTracker("id"); }, textCall("configureTracker", "id")},
      {[&] { tracker_.createTracker("id"); }, textCall("createTracker", "id")},
      {[&] { tracker_.enableTracker("id"); }, textCall("enableTracker", "id")},
      {[&] { tracker_.setLogLevel(analytics::GALogLevel::Lowest); }, "setLogLevel (I)V 0"},
      {[&] { tracker_.dispatchHits(); }, "dispatchHits ()V"},
      {[&] { tracker_.dispatchPeriodically(30); }, "dispatchPeriodically (I)V 30"},
      {[&] { tracker_.stopPeriodicalDispatch(); }, "stopPeriodicalDispatch ()V"},
      {[&] { tracker_.setDryRun(true); }, "setDryRun (Z)V true"},
      {[&] { tracker_.enableAdvertisingTracking(false); }, "enableAdvertisingTracking (Z)V false"},
      {[&] { tracker_.trackEvent("c", "a", "", -1); },
       objectCall("sendHit", R"(&ea: "a", &ec: "c", &el: "", &ev: "-1", &t: "event")")},
      {[&] { tracker_.trackException("d", false); },
       objectCall("sendHit", R"(&exd: "d", &exf: "0", &t: "exception")")},
      {[&] { tracker_.trackTiming("c", 250, "v", "l"); },
       objectCall("sendHit", R"(&t: "timing", &utc: "c", &utl: "l", &utt: "250", &utv: "v")")},
      {[&] { tracker_.trackSocial("n", "a", "t"); },
       objectCall("sendHit", R"(&sa: "a", &sn: "n", &st: "t", &t: "social")")},
      {[&] { tracker_.trackEcommerceTransactions("7", "Chips", "Coins", 2.0f); },
       objectCall("sendHit", R"(&pa: "purchase", &pr1ca: "Coins", &pr1id: "7", )"
                             R"(&pr1nm: "Chips", &pr1pr: "2", &t: "screenview")")},
  };
  expectReceived(admobHost_, admobRows);
  expectReceived(unityHost_, unityRows);
  expectReceived(trackerHost_, trackerRows);
}

TEST_F(Wrappers, PassOnTheHostsAnswerAndTakeAMissingMethodForNo) {
  unityHost_.answer("hasRewardedVideo", true);
  EXPECT_TRUE(unity_.hasRewardedVideo("p"));
  // The host last said true, so the false that follows comes from the missing method and not from
  // its answer.
  unityHost_.remove("hasRewardedVideo");
  EXPECT_FALSE(unity_.hasRewardedVideo("p"));
}

TEST_F(Wrappers, PlaceABannerAtTheSevenPositions) {
  admob_.createBannerAd("b", 320, 50);
  // A banner of 320 by 50 takes 960 by 150 pixels, which leaves 1080 - 960 = 120 across and 1920 -
  // 150 = 1770 down. A place uses none, half or the whole of that, so the centre is 60, 885. The
  // eighth pair belongs to the value 7, past the last position, which gives 0, 0.
  const std::pair<int, int> corners[]{{60, 885},  {60, 0},   {0, 0},      {120, 0},
                                      {60, 1770}, {0, 1770}, {120, 1770}, {0, 0}};
  for (int position = 0; const auto& [x, y] : corners) {
    admobHost_.takeCalls();
    admob_.moveAd("b", AdPosition{position++});
    // Screen and ad sizes are asked for at each move, in this order; a wrapper that remembered
    // them would fail here from the second position on.
    EXPECT_THAT(admobHost_.takeCalls(),
                ElementsAre("getRealScreenWidthInPixels ()I", "getRealScreenHeightInPixels ()I",
                            "getSizeInPixels (I)I 320", "getSizeInPixels (I)I 50",
                            adCall("moveAd", "b", x, y)));
  }
  // 3 pixels to spare across and 3 too many down: halves round towards zero.
  EXPECT_EQ(admob_.computeAdViewPosition(AdPosition::Centre, 359, 641), std::pair(1, -1));
}

TEST_F(Wrappers, AnAdKeepsItsFirstSizeUntilItIsDestroyed) {
  admob_.createBannerAd("b", -1, -2);
  admob_.createBannerAd("b", 320, 50);
  EXPECT_THAT(admobHost_.takeCalls(), ElementsAre(adCall("createBannerAd", "b", -1, -2),
                                                  adCall("createBannerAd", "b", 320, 50)));
  EXPECT_EQ(admob_.getAdSize("b"), std::pair(-1, -2));

  admob_.destroyAd("b");
  EXPECT_EQ(admob_.getAdSize("b"), std::pair(0, 0));
  // Once destroyed, the id is free for an ad of another kind with a new size: 10 by 20, or 30 by
  // 60 in pixels.
  admob_.createNativeAdvancedAd("b", {}, "layout", 10, 20, {});
  EXPECT_EQ(admob_.getAdSizeInPixels("b"), std::pair(30, 60));
}

TEST_F(Wrappers, TheLastBannerAndTheLastNativeExpressAdAreKeptApart) {
  admob_.showBannerAd("b", AdSize::MediumRectangle, AdPosition::Bottom);
  // The second native ad replaces "first" as the one that `hideNativeExpressAd` means, so "first"
  // is never hidden. `moveBannerAd` still means "b", though two ads were shown after it.
  admob_.showNativeExpressAd("first", 10, 20, 1, 2);
  admob_.showNativeExpressAd("n", 100, 40, AdPosition::TopRight);
  admob_.moveBannerAd(3, 4);
  admob_.hideBannerAd();
  admob_.hideNativeExpressAd();
  EXPECT_EQ(admob_.getBannerWidthInPixels(), 960);
  EXPECT_EQ(admob_.getBannerHeightInPixels(), 750);

  auto calls = admobHost_.takeCalls();
  std::erase_if(calls, [](const std::string& call) { return call.starts_with("get"); });
  // Each ad is created, shown and then moved. At the bottom, 320 by 250 is 960 by 750 pixels, so x
  // is 120 / 2 = 60 and y is 1920 - 750 = 1170. At the top right, a width of 100 is 300 pixels, so
  // x is 1080 - 300 = 780.
  const std::vector expected{adCall("createBannerAd", "b", 320, 250),
                             textCall("showAd", "b"),
                             adCall("moveAd", "b", 60, 1170),
                             adCall("createNativeExpressAd", "first", 10, 20),
                             textCall("showAd", "first"),
                             adCall("moveAd", "first", 1, 2),
                             adCall("createNativeExpressAd", "n", 100, 40),
                             textCall("showAd", "n"),
                             adCall("moveAd", "n", 780, 0),
                             adCall("moveAd", "b", 3, 4),
                             textCall("hideAd", "b"),
                             textCall("hideAd", "n")};
  EXPECT_EQ(calls, expected);
}

TEST_F(Wrappers, AScreensNameTravelsAheadOfItsHit) {
  tracker_.trackScreen("Home");
  // The name is no part of the hit itself, which carries just its type, so it has to be set on the
  // tracker first.
  EXPECT_THAT(trackerHost_.takeCalls(),
              ElementsAre(objectCall("setParameter", R"(Param1: "&cd", Param2: "Home")"),
                          objectCall("sendHit", R"(&t: "screenview")")));
}

TEST_F(Wrappers, TheSampleHitsGoToTheHostsTestMethods) {
  // Writes one product's four members with a comma after the last, so something has to follow.
  // `&pr1` with 0 and 1.5 begins &pr1ca: "category0" and ends &pr1pr: "1.5". The price comes as
  // text because 3 is written "3", without decimals.
  const auto product = [](const std::string& key, const std::string& number, const char* price) {
    return key + "ca: \"category" + number + "\", " + key + "id: \"id" + number + "\", " + key +
           "nm: \"name" + number + "\", " + key + "pr: \"" + price + "\", ";
  };
  const std::string screenView = R"(&t: "screenview")";
  // Keys count from 1 and the sample names from 0, so `&pr1` bears name0; over the two impression
  // lists the names run on from 0 to 3. The order of the eight calls is compared as well.
  const std::vector expected{
      objectCall("_testTrackScreenView", screenView),
      objectCall("_testTrackEvent",
                 R"(&ea: "action", &ec: "category", &el: "label", &ev: "1", &t: "event")"),
      objectCall("_testTrackTiming",
                 R"(&t: "timing", &utc: "category", &utl: "label", &utt: "1", &utv: "variable")"),
      objectCall("_testTrackException", R"(&exd: "description", &exf: "1", &t: "exception")"),
      objectCall("_testTrackSocial",
                 R"(&sa: "action", &sn: "network", &st: "target", &t: "social")"),
      objectCall(
          "_testCustomDimensionAndMetric",
          R"(&cd1: "dimension_1", &cd2: "dimension_2", &cm1: "1", &cm2: "2", &cm5: "5.5", )" +
              screenView),
      objectCall("_testEcommerceImpression",
                 R"(&il1nm: "impressionList0", )" + product("&il1pi1", "0", "1.5") +
                     product("&il1pi2", "1", "2.5") + R"(&il2nm: "impressionList1", )" +
                     product("&il2pi1", "2", "3") + product("&il2pi2", "3", "4") + screenView),
      objectCall("_testEcommerceAction",
                 R"(&pa: "purchase", &pal: "actionList", &pls: "listSource", )" +
                     product("&pr1", "0", "1.5") + product("&pr2", "1", "2") + screenView +
                     R"(, &ti: "transactionId", &tr: "2")"),
  };
  tracker_.doTests();
  EXPECT_EQ(trackerHost_.takeCalls(), expected);
}

}  // namespace
}  // namespace halvoren::plugin
