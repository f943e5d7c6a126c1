/*
 * Shows the logo over a background that fills the window, then moves on to the home scene by a
 * timed sequence started on entering. While it is on stage it also listens to the feed; a notice
 * or update that arrives before home has come in is kept for home to show.
 */
#include "Classes/interfaces/home-scene/LaunchScene.hpp"

#include "Classes/common/widgets/BackgroundSprite.hpp"
#include "Classes/common/widgets/LogoSprite.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "Classes/interfaces/home-scene/RemoteConfig.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

constexpr float LogoScale = 1.4f;
constexpr float SecondsShown = 2;

void showInterstitial() {
  // The count of launches is reset in the callback, not at the moment the ad is asked for.
  ServiceLocator::getAds()->showInterstitialAd([] { qv::set<data::LaunchesSinceInterstitial>(0); });
}

}  // namespace

void LaunchScene::openScene() { stage::director().replaceScene(stage::Scene::around(create())); }

bool LaunchScene::init() {
  setContentSize(stage::windowSize());
  auto* background = stage::make<stage::Sprite>("background-0.jpg", stage::ImageSource::File);
  background->setNormalizedPosition(stage::anchor::Center);
  scaleToWindow(*background);
  addChild(background);

  LogoSprite* logo = LogoSprite::openNode("common/LogoMRVK");
  if (!logo) return false;
  logo->setNormalizedPosition(stage::anchor::Center);
  logo->setScale(LogoScale);
  addChild(logo);
  return true;
}

void LaunchScene::onEnter() {
  using namespace stage::actions;
  Node::onEnter();
  // Home is opened before the ad is requested, so the game moves on whatever becomes of the ad.
  runAction(sequence({delay(SecondsShown), call(HomeScene::openScene), call(showInterstitial)}));
  configListener_ = listenToRemoteConfig();
}

void LaunchScene::onExit() {
  Node::onExit();
  configListener_.reset();
}

}  // namespace morvantelisk
