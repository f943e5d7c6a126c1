// How a game moves on: plays, passes, turns and rounds.

#include <cassert>
#include <utility>

#include "engine/Random.hpp"
#include "engine/thirteen/Evaluator.hpp"
#include "engine/thirteen/Events.hpp"

namespace engine_mrvk::thirteen {

void State::play(unsigned seat, const Action& action, core::EventVector* events) {
  if (!refuses(action)) makeMove(seat, action, events, std::nullopt);
}

void State::makeMove(unsigned seat, const Action& action, core::EventVector* events,
                     std::optional<bool> couldBeat) {
  assert(!refuses(action));
  lastPlayer_ = seat;
  lastCollection_ = action.getCollection();

  PlayerState& player = players_[seat];
  if (action.isPass()) {
    player.pass(table_, couldBeat);
    StateEventPusher::push<PassEvent>(events, seat, player.getCardCollection());
  } else {
    putDown(seat, lastCollection_, events);
    if (player.isOutOfCards()) return checkFinished(seat, events);
  }
  nextTurn(events);
}

// Flattened, since the search spends nearly all its time here.
[[gnu::flatten]] void State::playRandomMove(unsigned seat) {
  StaticVector<CardCollection, MostPrunedMoves> moves;
  findMoves(
      seat, [&](const Action& move) { moves.push_back(move.getCollection()); },
      find_optimized_tag());
  if (moves.empty()) return pass(seat);

  std::uniform_int_distribution<unsigned> choose(0, moves.size() - 1);
  const Action chosen(moves[moves.size() == 1 ? 0 : choose(ThreadRandom::get().playout)]);
  // A seat that has not passed in this round is offered the pass only when it owes no cards, and
  // then its list is the one that says whether it could beat the table: anything after the pass
  // would. A seat that passed before has a shorter list, and its pass works the answer out.
  const bool complete = !isPassed(seat);
  // Nor is the move of such a seat one to refuse, while the seat plays on: the game is not over,
  // and the list offers the pass only on cards to beat.
  if (!(complete && !isFinished(seat)) && refuses(chosen)) return;
  makeMove(seat, chosen, nullptr, complete ? std::optional(moves.size() > 1) : std::nullopt);
}

void State::putDown(unsigned seat, CardCollection cards, core::EventVector* events) {
  const CardCollection beaten = std::exchange(table_, cards);
  if (bombRound_) {  // Nothing else is worth anything when beaten.
    accumulatedPoints_ += points::visit(
        pointMode_, [&]<class Points>(Points) { return Evaluator<Points>::evaluate(beaten); });
  }
  checkBombRound();
  required_ = {};
  beatenPlayer_ = std::exchange(winningPlayer_, seat);
  players_[seat].play(cards);
  StateEventPusher::push<PlayEvent>(events, seat, beaten, cards, getCollection(seat));
  for (PlayerState& player : players_) player.resetPassBomb();
}

bool State::checkBombRound() {
  return bombRound_ = bombRound_ || Checker::isTwos(table_) || Checker::isBomb(table_);
}

void State::nextTurn(core::EventVector* events) {
  for (unsigned seat = seatAfter(lastPlayer_); seat != winningPlayer_; seat = seatAfter(seat)) {
    if (!(bombRound_ ? players_[seat].isPassedBomb() : isPassed(seat))) {
      nextPlayer_ = seat;
      return;
    }
  }
  newRound(events);
}

void State::newRound(core::EventVector* events) {
  // The seat chopped last pays for all that was beaten before it, unless the twos had the last
  // word.
  if (accumulatedPoints_ > 0 && beatenPlayer_ != NoPlayer &&
      !players_[beatenPlayer_].isOutOfCards() && Checker::isBomb(table_)) {
    changePoints(beatenPlayer_, -accumulatedPoints_, events);
    changePoints(winningPlayer_, accumulatedPoints_, events);
  }

  for (PlayerState& player : players_) player.newRound();
  table_ = {};
  accumulatedPoints_ = 0;
  bombRound_ = false;
  beatenPlayer_ = NoPlayer;
  nextPlayer_ = std::exchange(winningPlayer_, NoPlayer);
  while (isFinished(nextPlayer_)) nextPlayer_ = seatAfter(nextPlayer_);
}

void State::changePoints(unsigned seat, long long change, core::EventVector* events) {
  players_[seat].addPoints(change);
  notifyPointsChangedEvent(seat, change, events);
}

}  // namespace engine_mrvk::thirteen
