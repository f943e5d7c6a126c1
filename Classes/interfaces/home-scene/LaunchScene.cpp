#include "Classes/interfaces/home-scene/LaunchScene.hpp"

#include "Classes/common/widgets/BackgroundSprite.hpp"
#include "Classes/common/widgets/LogoSprite.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

constexpr float LogoScale = 1.4f;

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

}  // namespace morvantelisk
