/*
 * Shows one seat at the table: its card back and counter, whose turn it is, who passed, and the
 * result. Events go out to all the seats, so handlers about a single player first check isSeatOf()
 * and then pass the work to the small update methods. During a deal the counter follows
 * dealtCards_, card by card, until NewGameEvent supplies the hand itself. A loaded game skips the
 * deal and sets everything at once from the state.
 */
#include "Classes/interfaces/game-scene-mrvk/nodes/AiPlayer_MRVK.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/services/ServiceLocator.hpp"
#include "engine/core/Description.hpp"
#include "engine/thirteen/State.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

// The middle of the bottom, right, top and left edge.
constexpr std::array<stage::Vec2, SeatCount> SeatPlaces{
    {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}};
constexpr float HandWidthShare = 0.7f;
// Wide enough that a revealed card's index, a ten included, shows beside its neighbour.
constexpr float HandStep = 24;
// Between the hands of the two side seats, which reach towards each other.
constexpr float MiddleGap = 6;

}  // namespace

AiPlayer_MRVK::AiPlayer_MRVK(unsigned seat, PointMode mode) : SeatView(mode) {
  setPlayerIndex(seat);
}

void AiPlayer_MRVK::declareBindings(qv::LayoutBindings& bind) {
  SeatView::declareBindings(bind);
  bind.member("infoLabel", infoLabel_);
  bind.member("counterLabel", counterLabel_);
  bind.member("counterBackground", counterBackground_);
  bind.member("cardSprite", cardSprite_);
  bind.member("finishingAnimation", finishingAnimation_);
}

// The seat's place has to be known to the base class and the layout first, as handRoom() measures
// from the loaded nodes. The call with None puts the seat in its state before any deal.
void AiPlayer_MRVK::onNodeLoaded() {
  SeatView::onNodeLoaded();
  setPositionType(stage::PositionType::Percent);
  setPositionPercent(SeatPlaces.at(getPlayerIndex()));
  cardSpriteCollection_->setMaxWidth(handRoom());
  cardSpriteCollection_->setMaxDelta(HandStep);
  setDebugEnabled(false);
  updateRankingState(PlayerRanking::None, InstantWin::None, {});
  updateCardSprite_MRVK();
  updateBadge(qv::get<data::CardBackStyle>());

  // The subscriptions are kept in members, so the seat goes on following both settings after it is
  // loaded.
  backObserver_ = qv::observe<data::CardBackStyle>([this](unsigned style) { updateBadge(style); });
  countObserver_ = qv::observe<data::ShowCardCounts>([this](bool on) { updateRemainingCards(on); });
}

// Gives the width for the laid-out hand, in the hand's own units for a side seat, hence the
// division by its scale. In a window 1000 wide the share is 700. A side seat 1000 wide with its
// hand at x = 100 is 400 from the middle; at a scale of 0.8 that leaves (400 - 6) / 0.8 = 492.5,
// which is the smaller and is used.
float AiPlayer_MRVK::handRoom() const {
  const float room = HandWidthShare * stage::windowSize().width;
  // Only the side seats have a height of 0.5 in SeatPlaces, and 0.5 is exact as a float, so the
  // plain comparison holds.
  if (SeatPlaces.at(getPlayerIndex()).y != 0.5f) return room;
  // A side seat spans the table, so its hand's edge lies this far from the middle.
  const float toMiddle =
      std::abs(getContentSize().width / 2 - cardSpriteCollection_->getPosition().x);
  return std::min(room, (toMiddle - MiddleGap) / cardSpriteCollection_->getScale());
}

void AiPlayer_MRVK::onEnter() {
  SeatView::onEnter();
  handleFinishing();
  updateRemainingCards(qv::get<data::ShowCardCounts>());
}

void AiPlayer_MRVK::show() {
  SeatView::show();
  if (isSeatOf(UserSeat)) cardSprite_->setVisible(false);
}

// The sprite's position is relative to the seat, so it is the seat that converts it for those who
// aim a card from outside.
stage::Vec2 AiPlayer_MRVK::getDealingPosition() const {
  return convertToWorldSpace(cardSprite_->getPosition());
}

void AiPlayer_MRVK::onDealingCardStarted() {
  updateCardSprite_MRVK();
  updateInitPos();
  // Seat 0 is the user's by the time that the new game is announced, and so never hears of it.
  frozenCards_.reset();
  // An empty collection, not an empty optional: from now on onCardDealt() counts, while before the
  // first deal it ignores cards.
  dealtCards_.emplace();
  updateCounter({});
  updatePassingState(false);
  updateRankingState(PlayerRanking::None, InstantWin::None, {});
  showStoredMoney();
  removePointsLabels();
}

void AiPlayer_MRVK::onCardDealt(unsigned player, const Card& card) {
  // The first card counted also makes the card back appear, because updateCounter() shows it for
  // any hand that isn't empty.
  if (!isSeatOf(player) || !dealtCards_) return;
  dealtCards_->add(card);
  updateCounter(*dealtCards_);
}

void AiPlayer_MRVK::addEventHandlers() {
  using namespace thirteen;
  handleEvents<NewGameEvent>([this](unsigned, const Hands& hands) {
    frozenCards_.reset();
    // The announced hand replaces the count from the deal, so the counter is right even if no card
    // was counted.
    updateCounter(hands[getPlayerIndex()]);
    updateTurnState(false);
    showStoredMoney();
    removePointsLabels();
  });
  handleEvents<LeadTurnEvent>([this](unsigned player, auto) {
    // A lead opens a new round for everyone, so each seat drops its pass mark before onTurn()
    // picks out the one whose turn it is. A follow turn leaves the marks standing.
    updatePassingState(false);
    onTurn(player);
  });
  handleEvents<FollowTurnEvent>([this](unsigned player, auto...) { onTurn(player); });
  handleEvents<PlayEvent>(
      [this](unsigned player, auto, auto, auto hand) { onMoved(player, hand, false); });
  handleEvents<PassEvent>([this](unsigned player, auto hand) { onMoved(player, hand, true); });
  handlePointsChanges();
  // Waits for the end of the game, since a frozen hand shown earlier would give its cards away to
  // those still playing.
  handleEvents<GameOverEvent>([this] { revealFrozenCards(); });
  handleEvents<StateLoadedEvent>([this](const State& state) { onStateLoaded(state); });
}

void AiPlayer_MRVK::onTurn(unsigned player) {
  if (!isSeatOf(player)) return;
  think();
  updateTurnState(true);
}

// `hand` is what the player holds after the move. Playing takes a pass mark away and passing sets
// it; both end the turn.
void AiPlayer_MRVK::onMoved(unsigned player, CardCollection hand, bool passed) {
  if (!isSeatOf(player)) return;
  updateCounter(hand);
  updatePassingState(passed);
  updateTurnState(false);
  if (passed) audio().playSoundEffect(SoundEffect::Pass);
}

// The ranking comes after the counter, the pass and the turn, because it has the last word:
// updateCounter() shows the card back for any hand with cards, and a finished seat must hide it
// again. frozenCards_ is cleared first, as the ranking may fill it anew for the reveal below.
void AiPlayer_MRVK::onStateLoaded(const State& state) {
  const unsigned seat = getPlayerIndex();
  frozenCards_.reset();
  updatePassingState(state.isPassed(seat));
  updateTurnState(isSeatOf(state.getNextPlayerIndex()));
  updateCounter(state.getCollection(seat));
  updateRankingState(state.getRanking(seat), state.getInstantWin(), state.getCollection(seat));
  if (state.isOver()) revealFrozenCards();
  showStoredMoney();
  showPointsSoFar(state);
}

void AiPlayer_MRVK::updateCounter(CardCollection cards) {
  cardSprite_->setVisible(!cards.empty());
  infoLabel_->setString(engine_mrvk::getDescription(cards));
  counterLabel_->setString(std::to_string(cards.size()));
}

void AiPlayer_MRVK::updateCardSprite_MRVK() {
  cardSprite_->setSpriteFrame(CardSprite_MRVK::getBackFrameName(qv::get<data::CardBackStyle>()));
}

// Style 0 takes the classic badge and every other number the royal one.
void AiPlayer_MRVK::updateBadge(unsigned backStyle) {
  counterBackground_->setSpriteFrame(backStyle ? "number-bg-royal.png" : "number-bg-classic.png");
}

// Only visibility changes here. updateCounter() keeps the number current while it is hidden, so
// switching it on shows the right count at once.
void AiPlayer_MRVK::updateRemainingCards(bool shown) {
  counterLabel_->setVisible(shown);
  counterBackground_->setVisible(shown);
}

// Only x is taken over, and without conversion, so `node` has to be measured from the same origin
// as the avatar.
void AiPlayer_MRVK::alignAvatarWith(const stage::Node& node) {
  avatarSprite_->setPosition({node.getPosition().x, avatarSprite_->getPosition().y});
}

}  // namespace morvantelisk
