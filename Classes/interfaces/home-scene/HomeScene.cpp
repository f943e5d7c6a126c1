#include "Classes/interfaces/home-scene/HomeScene.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/AppRateManager.hpp"
#include "Classes/common/DailyRewardManager.hpp"
#include "Classes/common/Money.hpp"
#include "Classes/common/SceneFade.hpp"
#include "Classes/common/dialogs/AppDialog.hpp"
#include "Classes/common/feed/Config.hpp"
#include "Classes/common/feed/WebService.hpp"
#include "Classes/common/widgets/BackgroundSprite.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/home-scene/RemoteConfig.hpp"
#include "Classes/interfaces/menu/ExpandedMenu.hpp"
#include "app/services/Ads.hpp"
#include "app/services/ServiceLocator.hpp"
#include "libraries/qv-library/src/Classes/input/BackButtonComponent.hpp"
#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

constexpr float SecondsPerPromotion = 3;

bool hasGameToContinue() {
  return Preferences::getInstance().hasSavedGame(Preferences::PointMode::CountCard) &&
         qv::get<data::CanContinue>();
}

}  // namespace

void HomeScene::openScene() {
  auto* home = qv::readLayout<HomeScene>(
      "home-scene/HomeScene", commonLoaders()
                                  .add("HomeScene", AppNodeLoader<HomeScene>::loader())
                                  .add("ExpandedMenu", AppNodeLoader<ExpandedMenu>::loader()));
  fadeToScreen(home);
}

bool HomeScene::init() {
  if (!SceneBase::init()) return false;
  addComponent(qv::BackButtonComponent::create([this] { onBackButtonPressed(); }));
  ads::showBanner();
  return true;
}

void HomeScene::onNodeLoaded() {
  scaleToWindow(*backgroundSprite_);
  // A dialog opens in the middle, where Play and Continue would peek out from under it. Around one
  // that dims home the logo and the rows stay in view, and it fits between the rows; the settings
  // dim nothing and take most of the window, and the rows step aside for them.
  hideUnderDialogs(*nodeCenter_);
  for (stage::Node* row : {topBar_, bottomRow_}) {
    hideUnderDialogs(*row,
                     [](const qv::dialog::Dialog& dialog) { return !dimsWhatIsBelow(dialog); });
  }
  placeTopBar();
  // The menu hides the banner as it unfolds, and however it is folded the banner comes back.
  expandedMenu_->onFolding([] { ads::showBanner(); });
  moneyObserver_ =
      qv::observe<data::Money>([this](long long money) { updateMoneyLabel(money); }, UserSeat);

  prepareCrossPromotionQueue();
  prepareCrossPromotionButton();
  schedule("updatePromote", SecondsPerPromotion, [this](float) { prepareCrossPromotionButton(); });
}

void HomeScene::onEnter() {
  SceneBase::onEnter();
  analytics().trackScreen("Home scene");
  audio().playBackgroundMusic(BackgroundMusic::Calm);

  eventListeners_.push_back(listenToRemoteConfig());
  eventListeners_.push_back(
      stage::events().listen(ads::BannerMovedEvent, [this](const void*) { placeTopBar(); }));
  eventListeners_.push_back(stage::events().listen(PromoteImageDoneEvent, [this](const void* id) {
    if (id && Config::getInstance().isAppPromoteReady(*static_cast<const int*>(id))) {
      prepareCrossPromotionQueue();
    }
  }));
}

void HomeScene::onEnterTransitionDidFinish() {
  SceneBase::onEnterTransitionDidFinish();
  // What the feed says comes first. A dialog pauses the scene, so each offer waits for the one
  // before it to be answered.
  runAction(stage::actions::call(openRemoteNotices));
  runAction(stage::actions::call([] { DailyRewardManager::getInstance().tryShow(); }));
  runAction(stage::actions::call([] { AppRateManager::getInstance().tryShow(); }));
  ads::showBanner();
}

// A notice that came now would fade out with the scene, so it waits for the next home.
void HomeScene::onExitTransitionDidStart() {
  SceneBase::onExitTransitionDidStart();
  closeRemoteNotices();
}

void HomeScene::onExit() {
  SceneBase::onExit();
  ads::hideAllBanners();
  eventListeners_.clear();
}

void HomeScene::resume() {
  SceneBase::resume();
  updateMoneyLabel(qv::get<data::Money>(UserSeat));
  ads::showBanner();

  // Not sooner: the table that was left may still have been playing while this scene was read.
  if (!hasGameToContinue()) {
    buttonPlay_->setPosition({});
    buttonContinue_->setVisible(false);
  }
}

void HomeScene::placeTopBar() { topBar_->setPosition({0, -ads::bannerHeight()}); }

void HomeScene::updateMoneyLabel(long long money) { moneyLabel_->setString(formatMoney(money)); }

}  // namespace morvantelisk
