/*
 * Keeps a seat's avatar, hand and floating point labels up to date for the seats built on it. Each
 * label is a clone of a hidden template: a passing one removes itself, while a final one stays
 * until removePointsLabels takes it away. Seats subscribe to changes in points through
 * handlePointsChanges, and leaving the scene drops their handlers.
 */
#include "Classes/interfaces/game-scene-mrvk/nodes/SeatView.hpp"

#include "Classes/components/DataIds.hpp"
#include "engine/thirteen/State.hpp"

namespace morvantelisk {
namespace {

constexpr const char* LabelName = "pointsLabel";
constexpr float LabelSeconds = 3;
constexpr float LabelRise = 15;

}  // namespace

void SeatView::declareBindings(qv::LayoutBindings& bind) {
  bind.member("cardSpriteCollection", cardSpriteCollection_);
  bind.member("avatarSprite", avatarSprite_);
  bind.member("handSprite", handSprite_);
  bind.member("pointsLabel", pointsLabel_);
  bind.member("emotionContainer", emotionContainer_);
}

void SeatView::onNodeLoaded() {
  pointsLabel_->setVisible(false);
  pointsLabel_->setName("pointsTemplate");  // so that it outlasts its clones
  avatarSprite_->setVisible(pointMode_ == PointMode::CountCard);
  handSprite_->setVisible(false);
}

void SeatView::onExit() {
  Widget::onExit();
  unregisterEvents();
}

void SeatView::handlePointsChanges() {
  handleEvents<thirteen::PointsChangedEvent>(
      [this](unsigned player, long long total, long long delta, const State&) {
        onPointsChanged(player, total, delta);
      });
}

void SeatView::setProfile(const PlayerProfile& profile) {
  PlayerProtocol_MRVK::setProfile(profile);
  avatarSprite_->setProfile(profile);
}

void SeatView::showChangedPoints(long long value, bool continuing) {
  // Zero returns before anything is removed, so older labels and finalChange_ stay as they were.
  if (value == 0) return;
  if (!continuing) {
    removePointsLabels();  // The result is to be read, not written over an older label.
    finalChange_ = value;
  }
  auto* label = static_cast<PointsLabel_MRVK*>(pointsLabel_->clone());
  label->setName(LabelName);
  label->setVisible(true);
  label->setPosition(pointsLabel_->getPosition() + labelOffset_);
  label->setPoints(value);
  // A continuing label is gone after 3 seconds. A final one rises by 15 and then stays where it
  // is.
  label->runAnimation(LabelSeconds, LabelRise, continuing);
  addChild(label);
}

void SeatView::showPointsSoFar(const State& state) {
  removePointsLabels();
  // A game still running gets a passing label. A finished one gets a lasting label, and its value
  // becomes the final change.
  showChangedPoints(getShownChange(state.getPoints(getPlayerIndex())), !state.isOver());
}

// Several labels can bear the same name at once, so the search repeats until it finds none. The
// stored final change goes with them.
void SeatView::removePointsLabels() {
  while (Node* label = getChildByName(LabelName)) removeChild(label);
  finalChange_ = 0;
}

void SeatView::showStoredMoney() {
  // Only this mode shows the avatar that carries the money.
  if (pointMode_ == PointMode::CountCard) setMoney(qv::get<data::Money>(getPlayerIndex()));
}

void SeatView::updateCardSpriteCollection_MRVK(CardCollection cards) {
  cardSpriteCollection_->setCardCollection(cards);
  cardSpriteCollection_->rearrange(0);
}

void SeatView::setCardsState(CardState_MRVK state) {
  for (CardSprite_MRVK* card : cardSpriteCollection_->getCardSprites()) card->setState(state);
}

void SeatView::updateTurnState(bool hasTurn) {
  hasTurn ? avatarSprite_->showBorder() : avatarSprite_->hideBorder();
}

}  // namespace morvantelisk
