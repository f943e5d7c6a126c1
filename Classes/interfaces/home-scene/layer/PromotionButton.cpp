/*
 * Fills a promotion tile with its title and icon, and ties its button to a store page. Whether the
 * tile can be pressed is settled once, on loading, by asking for the same link that a press opens
 * later.
 */
#include "Classes/interfaces/home-scene/layer/PromotionButton.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/Links.hpp"
#include "Classes/common/localization/MultilingualLabel.hpp"
#include "app/services/Ads.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/core/EnumTable.hpp"

namespace morvantelisk {
namespace {

constexpr stage::Color Dimmed{128, 128, 128};

// Used both for the check and for opening, so the two cannot disagree. A new game needs an entry
// here as well as in the enum.
Link storePageOf(CrossPromotion game) {
  constexpr stage::EnumTable<CrossPromotion, Link> Pages{{
      {CrossPromotion::Virn, Link::Virn},
      {CrossPromotion::Fostrel, Link::Fostrel},
      {CrossPromotion::Grimbel, Link::Grimbel},
      {CrossPromotion::Qesk, Link::Qesk},
  }};
  return Pages[game];
}

}  // namespace

PromotionButton* PromotionButton::createNode(const std::string& titleKey, const std::string& image,
                                             CrossPromotion promotion) {
  return readLayout<PromotionButton>("common/PromotionButton", "PromotionButton", titleKey, image,
                                     promotion);
}

void PromotionButton::declareBindings(qv::LayoutBindings& bind) {
  bind.member("spriteIcon", spriteIcon_);
  bind.member("textTitle", textTitle_);
  bind.member("actionButton", actionButton_);
  bind.click("onActionButtonPressed", [this] { onActionButtonPressed(); });
}

void PromotionButton::onNodeLoaded() {
  textTitle_->setKey(titleKey_);
  spriteIcon_->setSpriteFrame(image_);
  if (!Links::getInstance().isSet(storePageOf(promotion_))) {
    // The tile stays in its place without a link: the button is disabled, and icon and title are
    // tinted to about half their brightness to show it.
    actionButton_->setEnabled(false);
    spriteIcon_->setColor(Dimmed);
    textTitle_->setColor(Dimmed);
  }
  ads::hideBanner();
}

void PromotionButton::onActionButtonPressed() {
  playClick();
  Links::getInstance().open(storePageOf(promotion_));
}

}  // namespace morvantelisk
