#include "app/AppDelegate.hpp"

#include <array>

#include "BuildSettings.hpp"
#include "Classes/common/AppRateManager.hpp"
#include "Classes/common/Money.hpp"
#include "Classes/common/feed/Config.hpp"
#include "Classes/common/feed/WebService.hpp"
#include "Classes/common/localization/LanguageSwitcher.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/home-scene/LaunchScene.hpp"
#include "app/encoding/ResourceEncoding.hpp"
#include "app/services/AdsBuilder.hpp"
#include "app/services/Factories.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/render/SpriteFrame.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

using stage::director;
using stage::files;

struct Package {
  float contentScale;
  const char* name;
};

// By `ResourcesPackage`.
constexpr std::array<Package, 3> Packages{{{1, "iphone"}, {2, "iphonehd"}, {4, "ipadhd"}}};

constexpr std::array SearchPaths{"Resources-gen",        "Resources-gen/scenes",
                                 "Resources-gen/fonts",  "Resources-gen/auto",
                                 "Resources-gen/spine",  "Resources-main",
                                 "Resources-main/sound", "Resources-main/particles"};

void countLaunch() {
  const auto addOne = [](unsigned& count) { ++count; };
  qv::getAndSet<data::Launches>(addOne);
  qv::getAndSet<data::LaunchesSinceInterstitial>(addOne);
  AppRateManager::getInstance().initialize();
}

void registerServices() {
  ServiceLocator::registerAudio(AudioFactory::create(AudioFactory::Type::Common));
  ServiceLocator::registerAdsAdmob(AdsBuilder(AdsBuilder::Type::AdMob)
                                       .setAppAdId(settings::AdMobAppId)
                                       .setBannerAdId(settings::AdMobBannerId)
                                       .setInterstitialAdId(settings::AdMobInterstitialId)
                                       .setRewardedVideoId(settings::AdMobRewardedId)
                                       .build());
  ServiceLocator::registerAdsUnity(AdsBuilder(AdsBuilder::Type::Unity)
                                       .setAppAdId(settings::UnityGameId)
                                       .setBannerAdId("banner")
                                       .setInterstitialAdId("video")
                                       .setRewardedVideoId("rewardedVideo")
                                       .build());
}

void usePackage(ResourcesPackage choice) {
  const Package& package = Packages.at(static_cast<std::size_t>(choice));
  const std::string name = package.name;
  director().setContentScaleFactor(package.contentScale);
  for (const char* path : SearchPaths) files().addSearchPath(path);
  files().addSearchPath("Resources-main/" + name);
  files().setSearchResolutionsOrder({name, "resources-" + name});
}

// Returns how many there were.
int loadSpriteSheets() {
  for (int index = 0;; ++index) {
    const std::string sheet = qv::toString("pack-", index, ".plist");
    if (!files().exists(sheet)) return index;
    stage::spriteFrames().addSheet(sheet, qv::toString("pack-", index, ".png"));
  }
}

}  // namespace

stage::ViewOptions AppDelegate::getViewOptions() {
  return {.title = "MorvanTelisk",
          .attributes = {.red = 5, .green = 6, .blue = 5, .alpha = 0, .depth = 24, .stencil = 8}};
}

bool AppDelegate::onLaunch() {
  files().setEncoding(std::make_shared<ResourceEncoding>(settings::ResourceKey));
  if (!director().getView()) director().setView(std::make_unique<stage::View>(getViewOptions()));
  director().setAnimationInterval(1.0f / 60);

  Preferences::getInstance().initialize();
  countLaunch();
  forgiveDebt();
  registerServices();

  director().getView()->setDesignResolution(Config::getDesignResolution());
  usePackage(Config::getResourcesPackage());
  LanguageSwitcher::getInstance().initialize();
  if (loadSpriteSheets() == 0) throw stage::StartupError("the game's resources cannot be found");

  WebService::gI().verify();
  LaunchScene::openScene();
  return true;
}

void AppDelegate::onEnterBackground() {
  director().stopAnimation();
  audio().pause();
}

void AppDelegate::onEnterForeground() {
  director().startAnimation();
  audio().resume();
}

}  // namespace morvantelisk
