/*
 * Drives the ad, analytics, configuration and audio services, with RecordingHost in the place of
 * the platform's plugins. A test gives the host its answers before a service asks for them, then
 * reads the calls that reached it as text with takeCalls, which also empties the record. Results
 * that the host reports come back through callbacks, which run at a later step. The audio tests
 * run on a launched game and watch effectsPlayed and the mixer instead.
 */
#include <set>
#include <thread>

#include "Classes/common/Conversions.hpp"
#include "app/services/Ads.hpp"
#include "app/services/AdsBuilder.hpp"
#include "app/services/Factories.hpp"
#include "app/services/GoogleAds.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/audio/Mixer.hpp"
#include "platform/stage/core/EnumTable.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "tests/support/bridge/RecordingHost.hpp"
#include "tests/support/game/GameTest.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace morvantelisk;
using bridge::Category;
using support::RecordingHost;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Services = support::StageTest;

// No host is set up here, so the services built below find no plugin. They must still take every
// call and answer each callback.
TEST_F(Services, EmptySlotsAndMissingPluginsBehaveAsNoAd) {
  EXPECT_EQ(ServiceLocator::getAudio(), nullptr);
  EXPECT_THAT(ServiceLocator::getAllAds(), ElementsAre(nullptr, nullptr));
  ads::showBanner();
  ads::hideAllBanners();
  // A value that names no known network builds nothing.
  EXPECT_EQ(AdsBuilder(AdsBuilder::Type{5}).build(), nullptr);

  ServiceLocator::registerAdsAdmob(AdsBuilder(AdsBuilder::Type::AdMob).build());
  ServiceLocator::registerAdsUnity(AdsBuilder(AdsBuilder::Type::Unity).build());
  ServiceLocator::registerAnalytics(AnalyticsFactory::create(AnalyticsFactory::Type::Google));
  analytics().trackScreen("Home scene");
  EXPECT_EQ(ads::findRewardedVideo(), nullptr);
  std::string story;
  auto networks = ServiceLocator::getAllAds();
  // getAllAds gives two networks and getAds one more, hence three rounds in the story.
  networks.push_back(ServiceLocator::getAds());
  for (AdsInterface* network : networks) {
    network->showBannerAd();
    network->showInterstitialAd([&] { story += "on "; });
    network->showRewardedVideo([&](bool earned) { story += earned ? "paid " : "unpaid "; });
  }
  // No step has run, so without a plugin the callbacks are called at once, and a rewarded video
  // counts as unpaid.
  EXPECT_EQ(story, "on unpaid on unpaid on unpaid ");
}

TEST_F(Services, AdCallbacksWaitForTheirResultAndRunOnTheMainThread) {
  RecordingHost host("AdsAdmob", Category::Ads);
  host.answer("hasInterstitialAd", true);
  host.answer("hasRewardedAd", true);
  // Held by pointer, so that the test can destroy the service while a callback is still waiting.
  auto network = std::make_unique<GoogleAds>(
      GoogleAds::Ids{.interstitials = {"A", "B"}, .rewardedVideos = {"V"}});
  std::string story;
  network->showInterstitialAd([&] { story += "ended "; });
  for (int i = 0; i < 2; ++i) {
    network->showRewardedVideo([&, i](bool earned) { story += qv::toString(i, earned, " "); });
  }
  // Drops the calls made so far, so that the later check sees only those that follow the reports.
  host.takeCalls();

  // Reports from another thread, as a plugin may. The thread is joined first, so the empty story
  // below shows that the callbacks wait for the main thread and aren't merely late.
  std::thread([&] {
    for (const int code : {1, 75, 74, 63, 63}) host.report(code);
  }).join();
  EXPECT_EQ(story, "");
  step();
  // Each video writes its number and whether it was earned: "01" is request 0, earned, and "11" is
  // request 1, earned. The interstitial was asked for first but ends last.
  EXPECT_EQ(story, "01 11 ended ");
  EXPECT_THAT(host.takeCalls(),
              ElementsAre(HasSubstr("\"V\""), HasSubstr("\"B\""), HasSubstr("\"A\"")));

  network->showInterstitialAd([&] { FAIL() << "its service is gone"; });
  // The result is reported but no step runs before the service is destroyed, so the step after
  // that must drop the callback.
  host.report(63);
  network.reset();
  step();
  EXPECT_EQ(host.liveObjects(), 0);
}

TEST_F(Services, NativeAdsAreSizedInDpAndPlacedInPixels) {
  RecordingHost device("ProtocolPlatform", Category::None);
  // At 3 pixels to a dp and 2 pixels to a point, 10 dp are 30 pixels, or 15 points.
  device.answer("getMainScreenScale", 3.0);
  stage::director().getView()->setDesignResolution({240, 160});
  EXPECT_EQ(convertDpToPoint(10), 15);
  RecordingHost host("AdsAdmob", Category::Ads);
  GoogleAds network({.nativeExpress = "N"});
  host.takeCalls();
  // The size goes from points to dp: 300.7 / 1.5 is cut to 200, and 60 / 1.5 is 40. The place goes
  // to pixels: 10.9 * 2 is cut to 21, and 5 * 2 is 10.
  network.showNativeExpressAd(300.7f, 60, 10.9f, 5);
  EXPECT_THAT(host.takeCalls(),
              ElementsAre(HasSubstr("Param2: 200, Param3: 40"), HasSubstr("showAd"),
                          HasSubstr("Param2: 21, Param3: 10")));
}

TEST_F(Services, ReportsReachARegisteredTrackerUntilItIsRemoved) {
  RecordingHost host("AnalyticsGoogle", Category::Analytics);
  ServiceLocator::registerAnalytics(AnalyticsFactory::create(AnalyticsFactory::Type::Google));
  host.takeCalls();
  analytics().trackGameEnd("count_card", "3", 7);
  analytics().trackEcommerce("", "", "", 1, true);
  // The list is matched whole, so the e-commerce report above must add no call of its own.
  EXPECT_THAT(host.takeCalls(), ElementsAre(HasSubstr("enableTracker"), HasSubstr("game_end")));
  ServiceLocator::deregisterAnalytics();
  // analytics() can still be called with no tracker registered; the report just doesn't reach the
  // host.
  analytics().trackScreen("Home scene");
  EXPECT_THAT(host.takeCalls(), IsEmpty());
}

TEST_F(Services, TheConfigurationKeepsItsDefaultsAsText) {
  ConfigInterface& config = *ServiceLocator::getConfig();
  config.setDefaultBool("key", true);
  EXPECT_TRUE(config.getBool("key"));
  // Replaces the value set under the same key, whatever its type was. The text has six decimals,
  // so 0.5 reads back as "0.500000".
  config.setDefaultDouble("key", 0.5);
  EXPECT_EQ(config.getString("key"), "0.500000");
  EXPECT_THROW(config.getLong("absent"), std::out_of_range);
}

using Audio = support::GameTest;

TEST_F(Audio, EveryEffectHasItsOwnFileAndIsSilentWhenSwitchedOff) {
  // The sounds' recipes make these files, under these names.
  const std::vector<std::pair<SoundEffect, std::vector<std::string>>> files{
      {SoundEffect::ButtonClick, {"button_click.mp3"}},
      {SoundEffect::Deal, {"chia_bai.mp3"}},
      {SoundEffect::Win, {"win.mp3"}},
      {SoundEffect::Lose, {"thua.mp3"}},
      {SoundEffect::Pass, {"bo_qua.mp3"}},
      {SoundEffect::YourTurn, {"toi_luot.mp3"}},
      {SoundEffect::Silence, {}},
      {SoundEffect::TakeThat, {"chet_may_ne_con.mp3"}},
      {SoundEffect::GiveUp, {"chiu_thua_di.mp3"}},
      {SoundEffect::PairOfTwos, {"doi_heo_ne.mp3"}},
      {SoundEffect::SingleTwo, {"heo_ne.mp3"}},
      {SoundEffect::FourOfAKind, {"tu_quy_ne.mp3"}},
      {SoundEffect::ThinkYouAreTough, {"ho_bao_ha_may.mp3"}},
      {SoundEffect::NotSoFast, {"may_ha_buoi.mp3"}},
      {SoundEffect::TakingForever, {"lau_ba_co_luon.mp3"}},
      {SoundEffect::HurryUp, {"le_di.mp3"}},
      {SoundEffect::BeatThis, {"ngon_do_di.mp3"}},
      {SoundEffect::Land, {"downcards.mp3"}},
      {SoundEffect::LandHard, {"downcardshard.mp3"}},
      {SoundEffect::LandSoftly, {"downcardssoft.mp3"}},
      {SoundEffect::Slam, {"dung_lai.mp3"}},
      {SoundEffect::Draw, {"rut_bai_0.mp3"}},
      {SoundEffect::DrawQuickly, {"rut_bai_1.mp3"}},
  };
  // An effect added to the enum without a row here fails at this line.
  ASSERT_EQ(files.size(), stage::EnumeratorCount<SoundEffect>);
  launch();
  for (const auto& [effect, file] : files) {
    // Emptied each round, so that the comparison sees one effect alone. Silence must leave it
    // empty.
    effectsPlayed.clear();
    audio().playSoundEffect(effect);
    EXPECT_EQ(effectsPlayed, file) << static_cast<int>(effect);
    for (const auto& played : effectsPlayed) EXPECT_TRUE(stage::files().exists(played)) << played;
  }

  effectsPlayed.clear();
  // Comes while effects are still switched on; after the switch, silence would say nothing about
  // an empty list.
  audio().playRandomSoundEffectInList({});
  audio().setSoundEffectEnabled(false);
  audio().playRandomSoundEffectInList({SoundEffect::Draw});
  EXPECT_THAT(effectsPlayed, IsEmpty());
}

TEST_F(Audio, MusicStartsOnceAndIsThenOnlyPausedAndResumed) {
  launch();
  int starts = 0;
  stage::mixer().setObserver({.musicStarted = [&](auto&) { ++starts; }});
  audio().setBackgroundMusicEnabled(false);
  audio().playBackgroundMusic(BackgroundMusic::Calm);
  EXPECT_EQ(starts, 0);
  audio().setBackgroundMusicEnabled(true);
  // Whether switching music on or this call starts the track, the count at the end allows one
  // start in all.
  audio().playBackgroundMusic(BackgroundMusic::Calm);
  audio().setBackgroundMusicEnabled(false);
  // A pause and resume of the whole audio must not bring back music that the player has switched
  // off.
  audio().pause();
  audio().resume();
  EXPECT_FALSE(stage::mixer().isMusicPlaying());
  audio().setBackgroundMusicEnabled(true);
  // The track goes on from its pause: it plays again, yet the observer has seen no second start.
  EXPECT_TRUE(stage::mixer().isMusicPlaying());
  EXPECT_EQ(starts, 1);
}

}  // namespace
