/*
 * Wires one seat's hand and its two buttons; what a press does is left to the callbacks that the
 * owner sets.
 */
#include "Classes/interfaces/debug-scene/PlayerInfo.hpp"

#include "platform/stage/actions/Actions.hpp"

namespace morvantelisk {
namespace {

constexpr float HandStep = 20;
constexpr float HandWidth = 300;
constexpr float SelectionRise = 15;

}  // namespace

void PlayerInfo::declareBindings(qv::LayoutBindings& bind) {
  bind.member("addButton", addButton_);
  bind.member("removeButton", removeButton_);
  bind.member("cardSpriteCollection", hand_);
  bind.click("onAddButtonPressed", [this] {
    // A press before the owner has set a callback does nothing, as calling an empty
    // `std::function` would throw.
    if (onAdd_) onAdd_();
  });
  bind.click("onRemoveButtonPressed", [this] {
    if (onRemove_) onRemove_();
  });
}

void PlayerInfo::onNodeLoaded() {
  hand_->setMaxDelta(HandStep);
  hand_->setMaxWidth(HandWidth);
  hand_->setTouchEnabled(true);
  // The moves are relative: a card rises by 15 when selected and sinks by the same 15 when
  // deselected, which brings it back into line.
  hand_->setCardSelectionCallback([](CardSprite_MRVK* card, bool selected) {
    card->runAction(stage::actions::moveBy(0.1f, {0, selected ? SelectionRise : -SelectionRise}));
  });
}

void PlayerInfo::setCollection(CardCollection cards, float seconds) {
  hand_->setCardCollection(cards);
  hand_->rearrange(seconds);
}

}  // namespace morvantelisk
