#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>

#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/home-scene/LaunchScene.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/audio/Mixer.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/render/SpriteFrame.hpp"
#include "tests/support/game/GameTest.hpp"

namespace {

using namespace morvantelisk;
using Launching = support::GameTest;

TEST_F(Launching, TheGameComesUpInVietnameseAndCountsEachLaunchInItsSave) {
  launch();
  EXPECT_NE(find<LaunchScene>(), nullptr);
  EXPECT_EQ(stage::windowSize(), (stage::Size{568, 320}));
  EXPECT_EQ(stage::SpriteFrame::load("card-back-0.png").getSize(), (stage::Size{60, 84}));
  EXPECT_EQ(text("player_name_me"), "Bạn");
  EXPECT_EQ(money(), 100'000);

  launch();
  EXPECT_EQ(qv::get<data::Launches>(), 2u);
  EXPECT_EQ(qv::get<data::LaunchesSinceInterstitial>(), 2u);
  EXPECT_THAT(dataFolder.list(), testing::ElementsAre("38KOVO.SAV"));
}

TEST_F(Launching, TheValuesCountedAtALaunchGoToDiskInOneWrite) {
  auto writes = std::make_shared<std::atomic<int>>(0);
  launch({.beforeStart = [=] {
    stage::files().setWriteFault([=](stage::WriteStep step) {
      *writes += step == stage::WriteStep::Create;
      return false;
    });
  }});
  app.onEnterBackground();  // which waits for the disk
  EXPECT_EQ(*writes, 1);
  EXPECT_EQ(Preferences::getInstance().countWrites(), 1u);
  const auto document = nlohmann::json::parse(stage::files().getDecryptSave(
      stage::readFile(dataFolder.path() + "38KOVO.SAV").value_or("")));
  for (const unsigned id :
       {data::Launches::Id, data::LaunchesSinceInterstitial::Id, data::LaunchesOfVersion::Id,
        data::LastVersionCode::Id, data::RateAnswer::Id, data::RateWaitStart::Id}) {
    EXPECT_TRUE(document.contains(std::to_string(id))) << id;
  }
}

TEST_F(Launching, WithoutResourcesItSaysSo) {
  const support::TemporaryFolder empty;
  EXPECT_THROW(launch({.beforeStart = [&] { stage::files().setResourceRoot(empty.path()); }}),
               stage::StartupError);
}

TEST_F(Launching, InTheBackgroundTheGameStandsStillAndIsSilent) {
  launch();
  audio().playBackgroundMusic(BackgroundMusic{});
  app.onEnterBackground();
  EXPECT_FALSE(stage::director().isAnimating());
  EXPECT_FALSE(stage::mixer().isMusicPlaying());
  app.onEnterForeground();
  EXPECT_TRUE(stage::director().isAnimating());
  EXPECT_TRUE(stage::mixer().isMusicPlaying());
}

}  // namespace
