// How the user's seat keeps in step with the game.
#include "Classes/interfaces/game-scene-mrvk/nodes/UserPlayer_MRVK.hpp"
#include "app/services/ServiceLocator.hpp"
#include "engine/thirteen/State.hpp"

namespace morvantelisk {

void UserPlayer_MRVK::addEventHandlers() {
  using namespace thirteen;
  handleEvents<NewGameEvent>(
      [this](unsigned, const Hands& hands) { onNewGame(hands[getPlayerIndex()]); });
  handleEvents<LeadTurnEvent>([this](unsigned player, auto) { onLeadTurn(player); });
  handleEvents<FollowTurnEvent>([this](auto... turn) { onFollowTurn(turn...); });
  // Plays and passes share onMoved, and the last argument tells it which one happened.
  handleEvents<PlayEvent>(
      [this](unsigned player, auto, auto, auto hand) { onMoved(player, hand, false); });
  handleEvents<PassEvent>([this](unsigned player, auto hand) { onMoved(player, hand, true); });
  // Touches on the hand are refused from here until showHand allows them again.
  handleEvents<GameOverEvent>([this] { handTouchable_ = false; });
  handleEvents<StateLoadedEvent>([this](const State& state) { onStateLoaded(state); });
  handlePointsChanges();
}

void UserPlayer_MRVK::onNewGame(CardCollection hand) {
  // Cleared before updateControls, which reads it, so that no turn from the last game carries
  // over.
  playing_ = false;
  showHand(hand);
  updateControls(false);
  handSprite_->setVisible(false);
  removePointsLabels();
}

// Whoever leads cannot pass, so the controls get false even when it is this seat's turn: Play
// shows, but no arrow does. A lead also starts a new round, so the pass mark is taken down
// whichever seat is leading.
void UserPlayer_MRVK::onLeadTurn(unsigned player) {
  if (isSeatOf(player)) playing_ = true;
  updateControls(false);
  handSprite_->setVisible(false);
}

// A seat still in the round gets its turn. One that has passed gets it only with more than one
// legal move; with just the pass left, playing_ becomes false and the pass is made for it. The
// flag must be settled before updateControls reads it.
void UserPlayer_MRVK::onFollowTurn(unsigned player, bool hasPassed, CardCollection hand,
                                   CardCollection table) {
  if (isSeatOf(player)) {
    // A seat that has passed is asked again after a bomb; the user only if there is a choice.
    playing_ = quickSelectArmed_ = !hasPassed || getLegalMoves().size() != 1;
    if (playing_) {
      updateSpecialCombinationIndicatorAnimation(hand, table);
      if (player == UserSeat) autoSelectSpecialCombination(table);
    } else {
      pass();
    }
  }
  updateControls(playing_);

  if (player != UserSeat) return;
  audio().playSoundEffect(SoundEffect::YourTurn);
  doEffectWaitingTooLong();
  doEffectAlmostCong();
}

// The user's own play takes its sprites out in playSelectedCardSpriteMRVKs, so the cards shown
// then match `hand` and need no rebuilding. Moves of other seats leave the turn flags alone and
// merely refresh the controls.
void UserPlayer_MRVK::onMoved(unsigned player, CardCollection hand, bool passed) {
  if (isSeatOf(player)) {
    playing_ = quickSelectArmed_ = false;
    // Only if the move was the computer's, found before the user took the seat over.
    if (cardSpriteCollection_->getCollection() != hand) showHand(hand);
    updateSpecialCombinationIndicator(hand);
    stopSpecialCombinationIndicatorAnimation();
    stopEffectWaitingTooLong();
    handSprite_->setVisible(passed);
    if (passed) audio().playSoundEffect(SoundEffect::Pass);
  }
  updateControls(playing_);
}

void UserPlayer_MRVK::onStateLoaded(const State& state) {
  const CardCollection hand = state.getCollection(getPlayerIndex());
  playing_ = isSeatOf(state.getNextPlayerIndex()) && !state.isOver();
  // The seat that opens a round is playing but not following, so it gets neither the quick
  // selection nor the option to pass.
  const bool following = playing_ && !state.isNewRound();
  quickSelectArmed_ = following;

  // Has to come before the indicator is animated, because showHand decides whether it is visible
  // and stops its animation.
  showHand(hand);
  if (following) updateSpecialCombinationIndicatorAnimation(hand, state.getWinningCollection());
  updateControls(following);
  handSprite_->setVisible(state.isPassed(getPlayerIndex()));
  showPointsSoFar(state);
}

// The sprites are set up first, since turning them face up and blinking the special ones both work
// on the sprites now in the hand.
void UserPlayer_MRVK::showHand(CardCollection hand) {
  handTouchable_ = true;
  updateCardSpriteCollection_MRVK(hand);
  setCardsState(CardState_MRVK::FaceUp);
  blinkSpecialCombinations(hand);
  updateSpecialCombinationIndicator(hand);
  stopSpecialCombinationIndicatorAnimation();
  showStoredMoney();
}

// Reads playing_ for the play button, so set that before calling. `mayPass` governs the pass
// button and the arrow.
void UserPlayer_MRVK::updateControls(bool mayPass) {
  updatePlayingState();
  updatePassingState(mayPass);
  updateActionIndicator(mayPass);
}

void UserPlayer_MRVK::updatePlayingState() {
  const CardCollection selection = getSelectedCardCollection();
  playButton_->setVisible(playing_);
  // The order of the tests matters: verify is asked only during the turn and only about a
  // selection that holds cards.
  playButton_->setEnabled(playing_ && !selection.empty() && verify(selection));
  updateTurnState(playing_);
}

}  // namespace morvantelisk
