// What helps the user to find a move, and to notice that one is due.
#include <algorithm>
#include <array>

#include "Classes/common/Emotion.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/UserPlayer_MRVK.hpp"
#include "app/services/ServiceLocator.hpp"
#include "engine/thirteen/State.hpp"
#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/core/Random.hpp"

namespace morvantelisk {
namespace {

using namespace stage::actions;

constexpr const char* ReminderKey = "myAngryEmotionScheduler";
constexpr float ReminderSeconds = 120;
// Beside the button, pointing at it: above it, the arrow would stand on the cards in the middle.
constexpr float ArrowBesideButton = 16;
constexpr float ArrowTurn = 90;  // the picture points down
// The limit is inclusive: a hand of exactly three cards counts.
constexpr unsigned CardsOfSeatAboutToWin = 3;

// Scaling and rocking are two endless loops of different length, 1 second and 0.6, running side by
// side. Stopping what ran before keeps repeated calls from piling loops on the node.
void throb(stage::Node& node) {
  node.stopAllActions();
  node.runAction(repeatForever({scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1)}));
  node.runAction(repeatForever({rotateTo(0.3f, 5), rotateTo(0.3f, -5)}));
}

}  // namespace

// Allows one quick selection for each arming, which happens when the seat comes to follow. The
// exchange reads and clears the flag in one step, so a second touch in the same turn finds it
// false and merely toggles its card.
bool UserPlayer_MRVK::tryQuickSelect() {
  if (!std::exchange(quickSelectArmed_, false)) return false;
  quickSelect();
  return true;
}

// The touched card has been toggled before this runs, so the selection passed on already reflects
// the touch.
void UserPlayer_MRVK::quickSelect() {
  selectCards(findMoveWith(getPossibleMoves(), getSelectedCardCollection()));
}

// If no chop is found the set is empty, and nothing gets selected.
void UserPlayer_MRVK::autoSelectSpecialCombination(CardCollection table) {
  selectCards(findChop(getPossibleMoves(), table));
}

void UserPlayer_MRVK::blinkSpecialCombinations(CardCollection hand) {
  const CardCollection special = findSpecialCards(hand);
  for (CardSprite_MRVK* sprite : cardSpriteCollection_->getCardSprites()) {
    if (!special.contains(sprite->getCard())) continue;
    stage::Sprite* overlay = sprite->addHighlight();
    // Hidden at first, or the overlay would already show during the second of delay. It removes
    // itself after blinking, so none are left on the cards.
    overlay->setVisible(false);
    overlay->runAction(sequence({delay(1), blink(1, 3), removeSelf()}));
  }
}

void UserPlayer_MRVK::highlightSpecialCombinations(CardCollection hand) {
  const CardCollection special = findSpecialCards(hand);
  for (CardSprite_MRVK* sprite : cardSpriteCollection_->getCardSprites()) {
    if (special.contains(sprite->getCard())) sprite->setSelected(true);
  }
}

void UserPlayer_MRVK::updateSpecialCombinationIndicator(CardCollection hand) {
  findSpecialCards(hand).empty() ? hideSpecialCombinationIndicator()
                                 : showSpecialCombinationIndicator();
}

void UserPlayer_MRVK::updateSpecialCombinationIndicatorAnimation(CardCollection hand,
                                                                 CardCollection table) {
  // A hidden indicator is not animated, so updateSpecialCombinationIndicator has to decide on its
  // visibility first, as showHand does when a state is loaded.
  if (!specialCombinationIndicator_->isVisible()) return;
  canChop(hand, table) ? playSpecialCombinationIndicatorAnimation()
                       : stopSpecialCombinationIndicatorAnimation();
}

void UserPlayer_MRVK::playSpecialCombinationIndicatorAnimation() {
  throb(*specialCombinationIndicator_);
}

// A loop stopped midway leaves the picture enlarged by up to a tenth and tilted by up to 5
// degrees, so both are set back by hand.
void UserPlayer_MRVK::stopSpecialCombinationIndicatorAnimation() {
  specialCombinationIndicator_->stopAllActions();
  specialCombinationIndicator_->setScale(1);
  specialCombinationIndicator_->setRotation(0);
}

void UserPlayer_MRVK::updateLuckyStar(bool visible) {
  luckyStar_->setVisible(visible);
  throb(*luckyStar_);
}

void UserPlayer_MRVK::updateActionIndicator(bool shown) {
  if (!shown) return hideActionIndicator();
  // Passing counts among the legal moves, so a single one means there is nothing to play and the
  // arrow goes to Pass. With two or more it goes to Play.
  const bool mustPass = getLegalMoves().size() == 1;
  showActionIndicator(mustPass ? *passButton_ : *playButton_);
}

void UserPlayer_MRVK::showActionIndicator(const stage::Button& button) {
  // Made on first use, then only shown, hidden and moved. Its endless blinking is therefore
  // started once and does not pile up.
  if (!actionIndicator_) {
    actionIndicator_ = stage::make<stage::Sprite>("indicator-arrow.png");
    actionIndicator_->setName("actionIndicator");
    actionIndicator_->setScale(1.5f);
    actionIndicator_->runAction(
        repeatForever({spawn({fadeIn(0.5f), tintTo(0.5f, stage::colors::White)}),
                       spawn({fadeOut(0.5f), tintTo(0.5f, stage::colors::Red)})}));
    addChild(actionIndicator_);
  }
  actionIndicator_->setVisible(true);
  // Pass lies left of Play, so the arrow stands outside the pair, where there is room.
  const bool fromLeft = &button == passButton_;
  // Half the button's width plus the gap: for a button 100 wide, 50 + 16 puts the arrow 66 from
  // the button's position.
  const float reach = button.getContentSize().width / 2 + ArrowBesideButton;
  // A quarter turn makes the downward picture face its button: to the right when it stands left of
  // Pass, to the left when it stands beside Play.
  actionIndicator_->setRotation(fromLeft ? -ArrowTurn : ArrowTurn);
  actionIndicator_->setPosition(button.getPosition() + stage::Vec2{fromLeft ? -reach : reach, 0});
}

void UserPlayer_MRVK::hideActionIndicator() {
  // The arrow does not exist until it is first needed, and hiding may be asked for earlier.
  if (actionIndicator_) actionIndicator_->setVisible(false);
}

// The key is what lets stopEffectWaitingTooLong find the timer again. It is cancelled by a move of
// this seat or by leaving the scene.
void UserPlayer_MRVK::doEffectWaitingTooLong() {
  schedule(ReminderKey, ReminderSeconds,
           [](float) { audio().playSoundEffect(SoundEffect::TakingForever); });
}

void UserPlayer_MRVK::stopEffectWaitingTooLong() { unschedule(ReminderKey); }

// The user is about to be frozen, and looks it.
void UserPlayer_MRVK::doEffectAlmostCong() {
  const Hands hands = currentState().getCollections();
  const auto aboutToWin = [](CardCollection hand) { return hand.size() <= CardsOfSeatAboutToWin; };
  // Both must hold: the user has not played a single card yet, and some hand is down to three
  // cards or fewer.
  if (hands[UserSeat].size() != thirteen::HandSize || std::ranges::none_of(hands, aboutToWin)) {
    return;
  }
  using namespace emotions;
  const std::array worried{Cry, Cry_2, GG, Oops, Sweat, ChongMat};
  showSticker(*worried[stage::randomBetween<std::size_t>(0, worried.size() - 1)]);
}

}  // namespace morvantelisk
