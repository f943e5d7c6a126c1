/*
 * Fills one row from a layout and passes its button presses on to callbacks. The frame names
 * arrive before the sprites do: initWithParams only stores them, the bindings then supply the
 * sprites, and onNodeLoaded puts the two together. What a press does is left to the callbacks,
 * which get the row itself.
 */
#include "Classes/interfaces/shop-dialog/CardStyleItem.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "app/services/ServiceLocator.hpp"

namespace morvantelisk {

CardStyleItem* CardStyleItem::createNode(const std::string& name, const std::string& frontPrefix,
                                         const std::string& backFrame1,
                                         const std::string& backFrame2, bool noAds) {
  return readLayout<CardStyleItem>("shop-dialog/CardStyleItem", "CardStyleItem", name, frontPrefix,
                                   backFrame1, backFrame2, noAds);
}

CardStyleItem* CardStyleItem::create(const std::string& name, const std::string& frontPrefix,
                                     const std::string& backFrame1, const std::string& backFrame2,
                                     bool noAds) {
  auto* item = stage::make<CardStyleItem>();
  return item && item->initWithParams(name, frontPrefix, backFrame1, backFrame2, noAds) ? item
                                                                                        : nullptr;
}

bool CardStyleItem::initWithParams(const std::string& name, const std::string& frontPrefix,
                                   const std::string& backFrame1, const std::string& backFrame2,
                                   bool noAds) {
  name_ = name;
  // The prefix "classic-icon" gives "classic-icon-K-1.png".
  frontCardFrame_ = frontPrefix + "-K-1.png";
  backCard1Frame_ = backFrame1;
  backCard2Frame_ = backFrame2;
  noAds_ = noAds;
  waitingDialog_ = WaitingDialog::create();
  return true;
}

void CardStyleItem::declareBindings(qv::LayoutBindings& bind) {
  bind.member("frontCard", frontCard_);
  bind.member("backCard1", backCard1_);
  bind.member("backCard2", backCard2_);
  bind.member("noAdSpr", noAdSpr_);
  bind.click("onActionButtonPressed", [this] { onActionButtonPressed(); });
}

void CardStyleItem::onNodeLoaded() {
  // The sprite pointers are null until the layout has been bound, so this cannot be done in
  // initWithParams.
  frontCard_->setSpriteFrame(frontCardFrame_);
  backCard1_->setSpriteFrame(backCard1Frame_);
  backCard2_->setSpriteFrame(backCard2Frame_);
  noAdSpr_->setVisible(noAds_);
}

void CardStyleItem::onActionButtonPressed() {
  playClick();
  // A callback may add another, or take the row off the screen.
  const stage::Ptr<CardStyleItem> alive = this;
  // The loop goes over a copy, since adding to the vector while it is being walked could move its
  // elements. A callback added during a press is first called at the next one.
  for (const ActionCallback& callback : std::vector(actionCallbacks_)) callback(this);
}

}  // namespace morvantelisk
