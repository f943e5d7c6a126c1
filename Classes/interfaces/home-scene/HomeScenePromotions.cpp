// The button on which the feed's promotions take turns.
#include <algorithm>

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/dialogs/PromoteDialog.hpp"
#include "Classes/common/feed/Config.hpp"
#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "app/services/PlatformAgent.hpp"

namespace morvantelisk {
namespace {

using State = stage::Button::State;

constexpr float SecondsBeforeOpening = 0.1f;
constexpr float ButtonSide = 44;

// Blank if the feed has dropped it.
AppEvent findPromotion(int id) {
  const auto& promotions = Config::getInstance().getAppVersion().promotes;
  const auto found = promotions.find(id);
  return found == promotions.end() ? AppEvent() : found->second;
}

}  // namespace

void HomeScene::prepareCrossPromotionQueue() {
  auto promotions = Config::getInstance().getAppVersion().promotes;
  if (promotions.empty()) {
    crossPromotionQueue_.clear();
    if (crossPromotionBtn_) crossPromotionBtn_->setVisible(false);
  }
  for (auto& [id, promotion] : promotions) {
    if (promotion.iSReadyForShow() && std::ranges::count(crossPromotionQueue_, id) == 0) {
      crossPromotionQueue_.push_back(id);
    }
  }
}

void HomeScene::prepareCrossPromotionButton() {
  if (!crossPromotionBtn_) return;
  if (crossPromotionQueue_.empty()) return crossPromotionBtn_->setVisible(false);

  const int id = crossPromotionQueue_.front();
  crossPromotionQueue_.pop_front();
  crossPromotionQueue_.push_back(id);

  const AppEvent promotion = findPromotion(id);
  const int pressed = promotion.imgUrls.size() > 1 ? 1 : 0;
  crossPromotionBtn_->setTag(id);
  crossPromotionBtn_->setVisible(
      applyPromotionButtonImages(promotion.getImgPath(0), promotion.getImgPath(pressed)));
}

bool HomeScene::applyPromotionButtonImages(const std::string& normalPath,
                                           const std::string& pressedPath) {
  const auto normal = stage::SpriteFrame::load(normalPath, stage::ImageSource::File);
  const auto pressed = stage::SpriteFrame::load(pressedPath, stage::ImageSource::File);
  if (!normal || !pressed) return false;

  crossPromotionBtn_->setSpriteFrame(State::Normal, normal);
  crossPromotionBtn_->setSpriteFrame(State::Pressed, pressed);
  crossPromotionBtn_->setSpriteFrame(State::Disabled, normal);

  // The feed's pictures come in any size and shape: each is drawn whole within the button, in its
  // own shape, as large as the button lets it be.
  const stage::Size picture = normal.getSize();
  if (picture.width <= 0 || picture.height <= 0) return false;
  crossPromotionBtn_->setPreferredSize({ButtonSide, ButtonSide});
  crossPromotionBtn_->setBackgroundScale(
      std::min(ButtonSide / picture.width, ButtonSide / picture.height));
  return true;
}

void HomeScene::onPromotionButtonPressed() {
  const AppEvent promotion = findPromotion(crossPromotionBtn_->getTag());
  const bool installed = PlatformAgent::getInstance().isAppInstalled(promotion.bundleId);
  // The picture is taken now, since the button may turn to the next promotion meanwhile.
  scheduleOnce("openPromotion", SecondsBeforeOpening,
               [=, picture = crossPromotionBtn_->getSpriteFrame(State::Normal)] {
                 if (installed)
                   return PlatformAgent::getInstance().openApplication(promotion.bundleId);
                 showIfRead(PromoteDialog::openNode(promotion.link, picture));
               });
}

}  // namespace morvantelisk
