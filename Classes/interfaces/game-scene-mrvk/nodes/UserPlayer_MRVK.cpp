/*
 * Runs the user's seat on screen: it places the hand, turns touches into a selection, and passes
 * that selection or a pass on to the game. A touched card is toggled, which raises or lowers it
 * and checks again whether Play may be pressed. Whether touches count and whose turn it is are
 * flags set by the game's event handlers and read here. The touch listener starts once the layout
 * is loaded, because it needs the bound hand.
 */
#include "Classes/interfaces/game-scene-mrvk/nodes/UserPlayer_MRVK.hpp"

#include "Classes/common/dialogs/AppDialog.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

constexpr float HandWidthShare = 0.86f;
constexpr float HandStep = 50;
constexpr stage::Vec2 LabelOffset{20, 0};
constexpr float SlideInHeight = 50;
constexpr float SelectionRise = 15;
constexpr float MoveSeconds = 0.1f;
constexpr int SortOrderCount = 3;

}  // namespace

UserPlayer_MRVK::UserPlayer_MRVK(PointMode mode) : SeatView(mode, LabelOffset) {
  setPlayerIndex(UserSeat);
}

void UserPlayer_MRVK::declareBindings(qv::LayoutBindings& bind) {
  SeatView::declareBindings(bind);
  bind.member("playButton", playButton_);
  bind.member("passButton", passButton_);
  bind.member("specialCombinationIndicator", specialCombinationIndicator_);
  bind.member("luckyStar", luckyStar_);
  bind.click("onPlayButtonPressed", [this] { playSelectedCardSpriteMRVKs(); });
  bind.click("onPassButtonPressed", [this] { onPassButtonPressed(); });
}

void UserPlayer_MRVK::onNodeLoaded() {
  SeatView::onNodeLoaded();
  setPositionType(stage::PositionType::Percent);
  setPositionPercent({0.5f, 0});
  cardSpriteCollection_->setMaxWidth(HandWidthShare * stage::windowSize().width);
  cardSpriteCollection_->setMaxDelta(HandStep);
  cardSpriteCollection_->rightAligned = true;
  hideUnderDialogs(*passButton_);
  hideUnderDialogs(*playButton_);
  handListener_ = stage::events().listenToTouches(
      *this, {.began = [this](const auto& touch, auto&) { return onHandTouched(touch); },
              .moved = [this](const auto& touch, auto&) { onHandSlid(touch); }});
}

void UserPlayer_MRVK::onExit() {
  SeatView::onExit();
  // Leaving in the middle of a turn brings no move that would cancel the reminder.
  stopEffectWaitingTooLong();
}

// Starts 50 below the window's bottom edge and rises to it. The move is relative, so one still
// running from an earlier call would add its remainder and leave the seat too high; hence the
// stop. The wave waits for the slide to end.
void UserPlayer_MRVK::show() {
  using namespace stage::actions;
  stopAllActions();
  setPosition({stage::windowSize().width / 2, -SlideInHeight});
  runAction(sequence({moveBy(MoveSeconds, {0, SlideInHeight})->eased(stage::easing::elasticOut(1)),
                      call([this] { cardSpriteCollection_->playWavingAnimation(); })}));
  SeatView::show();
}

stage::Vec2 UserPlayer_MRVK::getDealingPosition() const {
  return convertToWorldSpace(getContentSize().at(getAnchorPoint()));
}

void UserPlayer_MRVK::onDealingCardStarted() {
  handSprite_->setVisible(false);
  removePointsLabels();
}

CardCollection UserPlayer_MRVK::getSelectedCardCollection() const {
  return cardSpriteCollection_->getSelectedCardCollection();
}

// Toggling comes before the quick selection, which builds on the cards selected by then. After a
// quick selection the touch is given up, just as when it hits no card.
stage::TouchClaim UserPlayer_MRVK::onHandTouched(const stage::Touch& touch) {
  if (!handTouchable_ || !isVisible()) return stage::TouchClaim::Ignore;
  CardSprite_MRVK* card = slide_.begin(cardSpriteCollection_->getCardSprites(), touch);
  if (!card) return stage::TouchClaim::Ignore;
  toggle(*card);
  return tryQuickSelect() ? stage::TouchClaim::Ignore : stage::TouchClaim::Share;
}

void UserPlayer_MRVK::onHandSlid(const stage::Touch& touch) {
  // Asked again for each movement, as the game may end while a finger is still sliding.
  if (!handTouchable_ || !isVisible()) return;
  if (auto* card = slide_.move(cardSpriteCollection_->getCardSprites(), touch)) toggle(*card);
}

void UserPlayer_MRVK::toggle(CardSprite_MRVK& sprite) {
  playClick();
  setCardSelected(sprite, !sprite.isSelected());
}

void UserPlayer_MRVK::setCardSelected(CardSprite_MRVK& sprite, bool selected) {
  // The move below is relative, so repeating it would add up: a card already raised by 15 would
  // end at 30.
  if (sprite.isSelected() == selected) return;
  sprite.setSelected(selected);
  // Comes after the sprite is marked, since the play button is judged by the cards marked as
  // selected.
  updatePlayingState();
  sprite.runAction(
      stage::actions::moveBy(MoveSeconds, {0, selected ? SelectionRise : -SelectionRise}));
}

// Only adds to the selection; cards selected earlier and not in `cards` stay selected.
void UserPlayer_MRVK::selectCards(CardCollection cards) {
  for (CardSprite_MRVK* sprite : cardSpriteCollection_->getCardSprites()) {
    if (cards.contains(sprite->getCard())) selectCard(*sprite);
  }
}

void UserPlayer_MRVK::sortCards() {
  for (auto* sprite : cardSpriteCollection_->getCardSprites()) unselectCard(*sprite);
  // Steps through the orders in a ring: 0, 1, 2 and back to 0. The count must match the enum's
  // values.
  sortOrder_ = static_cast<SortOrder_MRVK>((static_cast<int>(sortOrder_) + 1) % SortOrderCount);
  cardSpriteCollection_->sort(sortOrder_);
}

// The buttons change only when the move comes back as an event.
void UserPlayer_MRVK::playSelectedCardSpriteMRVKs() {
  const CardCollection selection = getSelectedCardCollection();
  // A refused play leaves the cards in the hand and still selected, so the user can change the
  // choice.
  if (!play(selection)) return;
  cardSpriteCollection_->removeCollection(selection);
  // The remaining cards close the gap within a tenth of a second.
  cardSpriteCollection_->rearrange(MoveSeconds);
}

void UserPlayer_MRVK::onPassButtonPressed() {
  playClick();
  pass();
}

}  // namespace morvantelisk
