/*
 * Sets up a freshly dealt game and answers questions about one: its moves, its rankings, who leads
 * next and which events to announce. Apart from the constructor, nothing here changes the state.
 * The settlement calls the notify functions in the middle of scoring, so their events show the
 * state as it stands at that moment. `StateBuilder` asks the previous game for the next leader and
 * the required cards.
 */
#include "engine/thirteen/State.hpp"

#include "engine/thirteen/Events.hpp"

namespace engine_mrvk::thirteen {

namespace {

std::vector<Action> listMoves(const State& state, unsigned seat, FindTag auto tag) {
  // Counting first is cheaper than growing the vector, and a search keeps thousands of them.
  unsigned count = 0;
  state.findMoves(
      seat, [&](const Action&) { ++count; }, tag);
  std::vector<Action> moves;
  moves.reserve(count);
  state.findMoves(
      seat, [&](const Action& move) { moves.push_back(move); }, tag);
  return moves;
}

}  // namespace

// `lastPlayer_` and `winningPlayer_` keep `NoPlayer`, so the game counts as new, with an empty
// table.
State::State(PointMode mode, const Hands& hands, unsigned firstPlayer, CardCollection required)
    : nextPlayer_(firstPlayer), pointMode_(mode), required_(required) {
  assert(firstPlayer < SeatCount);
  for (const unsigned seat : Seats) setCollection(seat, hands[seat]);
}

Hands State::getCollections() const {
  Hands hands;
  for (const unsigned seat : Seats) hands[seat] = getCollection(seat);
  return hands;
}

unsigned State::countFinishedPlayers() const {
  return static_cast<unsigned>(std::ranges::count_if(players_, &PlayerState::isFinished));
}

InstantWin State::getInstantWin() const {
  for (const unsigned seat : SeatsBackwards) {
    if (players_[seat].isInstantWin()) return getInstantWin(seat);
  }
  return InstantWin::None;
}

PlayerRanking State::getNextRanking() const {
  // Frozen and compensating seats finish without having gone out, so they leave first place open.
  const bool somebodyIsOut = std::ranges::any_of(players_, [](const PlayerState& player) {
    return player.isFinished() && player.getRanking() != PlayerRanking::Frozen &&
           player.getRanking() != PlayerRanking::Compensating;
  });
  return somebodyIsOut ? PlayerRanking::Last : PlayerRanking::First;
}

unsigned State::getFirstPlayerIndex() const {
  using enum PlayerRanking;
  // After an instant win the three of spades decides again; `getNextRequiredCollection` asks for
  // it by the same test.
  if (getInstantWin() != InstantWin::None) return NoPlayer;
  for (const unsigned seat : SeatsBackwards) {
    // A seat that pays for the frozen ones leads ahead of the winner, so this search must come
    // first.
    if (getRanking(seat) == Compensating) return seat;
  }
  for (const unsigned seat : SeatsBackwards) {
    if (getRanking(seat) == First || getRanking(seat) == FirstWithFrozen) return seat;
  }
  return NoPlayer;
}

CardCollection State::getNextRequiredCollection() const {
  return getInstantWin() == InstantWin::None ? CardCollection() : ThreeOfSpades;
}

core::EventPtr State::newGameEvent() const {
  return isNew() ? core::generateEvent<NewGameEvent>(nextPlayer_, getCollections()) : nullptr;
}

core::EventPtr State::nextTurnEvent() const {
  if (!isNew() && isOver()) return nullptr;
  const CardCollection hand = getCollection(nextPlayer_);
  if (isNewRound()) return core::generateEvent<LeadTurnEvent>(nextPlayer_, hand);
  return core::generateEvent<FollowTurnEvent>(nextPlayer_, isPassed(nextPlayer_), hand, table_);
}

std::vector<Action> State::getLegalMoves(unsigned seat) const {
  if (seat != nextPlayer_) return {};
  return listMoves(*this, seat, find_optimized_tag());
}

std::vector<Action> State::getPossibleMoves(unsigned seat) const {
  return listMoves(*this, seat, find_all_tag());
}

bool State::isLegalPlay(CardCollection cards) const {
  // `FourPairs` counts cards, not pairs. A seat that has passed may come back with such a run
  // alone, and it must still beat the table.
  const bool fourPairs = Checker::isDoubleSequence(cards) && cards.size() == FourPairs;
  return Checker::isCombination(cards) && cards.contains(getOwedCards()) &&
         (table_.empty() || Checker::isGreaterThan(cards, table_)) &&
         (!isPassed(nextPlayer_) || fourPairs);
}

void State::notifyPointsChangedEvent(unsigned seat, long long change,
                                     core::EventVector* events) const {
  // The event takes the total from the state, so a change that is to count must be added before
  // this call. `announcePenalty` never adds its penalty, and there the total does not reflect
  // `change`.
  StateEventPusher::push<PointsChangedEvent>(*this, events, seat, getPoints(seat), change);
}

void State::notifyFinishedEvent(unsigned seat, InstantWin kind, core::EventVector* events) const {
  // The seat must be finished first, or the event carries its earlier ranking.
  StateEventPusher::push<FinishedEvent>(events, seat, getRanking(seat), kind, getCollection(seat));
}

void State::notifyGameOverEvent(core::EventVector* events) const {
  StateEventPusher::push<GameOverEvent>(events);
}

}  // namespace engine_mrvk::thirteen
