// How a game ends: rankings, penalties and the order in which they are announced.

#include "engine/thirteen/Fragmentor.hpp"
#include "engine/thirteen/State.hpp"

namespace engine_mrvk::thirteen {

// Scores one finished game by the price list `Points`. Penalties are negative.
template <class Points>
class State::Settlement {
public:
  Settlement(State& state, core::EventVector* events) : state_(state), events_(events) {}

  void settleGoingOut(unsigned winner) {
    PlayerRanking ranking = state_.getNextRanking();
    const long long frozenTotal = ranking == PlayerRanking::First ? checkFrozenPlayers(winner) : 0;
    if (frozenTotal != 0) ranking = PlayerRanking::FirstWithFrozen;
    player(winner).addPoints(points::forRanking<Points>(ranking) - frozenTotal);
    player(winner).finish(ranking);
    state_.notifyFinishedEvent(winner, InstantWin::None, events_);

    // Saving the lowest card of all for last is a feat, and pays double.
    const int factor = state_.lastCollection_ == CardCollection(ThreeOfSpades) ? 2 : 1;
    long long total = 0;
    for (const unsigned seat : SeatsBackwards) {
      if (state_.isFinished(seat)) continue;
      player(seat).finish(PlayerRanking::Last);
      const long long penalty = calculatePenaltyPoints(seat) * factor;
      total += penalty;
      state_.changePoints(seat, penalty, events_);
      state_.notifyFinishedEvent(seat, InstantWin::None, events_);
    }
    player(winner).addPoints(-total);
    announceEnd(winner, -frozenTotal - total);
  }

  void settleInstantWin(unsigned winner) {
    const InstantWin kind = state_.getInstantWin(winner);
    long long gain = points::forRanking<Points>(PlayerRanking::InstantWinner);
    long long fragmentTotal = 0;
    for (const unsigned seat : SeatsBackwards) {
      const bool lost = seat != winner;
      const auto ranking = lost ? PlayerRanking::InstantLoser : PlayerRanking::InstantWinner;
      player(seat).addPoints(points::forRanking<Points>(ranking));
      player(seat).finish(ranking);
      if (lost && !Points::RewardsRanking) gain -= announcePenalty(seat);
      state_.notifyFinishedEvent(seat, kind, events_);

      if (lost && Points::RewardsRanking && kind == InstantWin::SixSequentialPairs) {
        fragmentTotal += fragmentValue(seat);
        state_.changePoints(seat, -fragmentValue(seat), events_);
      }
    }
    player(winner).addPoints(fragmentTotal);
    announceEnd(winner, gain + fragmentTotal);
  }

  // How far the events' changes for the seat differ from its points: by what they announced and
  // left out of the points, and by the place points that came without an event.
  static long long paidBeyondPoints(const State& state, unsigned seat) {
    using enum PlayerRanking;
    const PlayerRanking ranking = state.getRanking(seat);
    if (ranking == Frozen) {
      const auto isPayer = [&](unsigned other) { return state.getRanking(other) == Compensating; };
      return std::ranges::any_of(Seats, isPayer) ? 0 : owed(state, seat);
    }
    // Where rankings earn points, an instant win is settled in points alone. The winner's gain
    // announces its place points; those of the first out and of an instant win's losers are not.
    if (Points::RewardsRanking) {
      return ranking == First || ranking == InstantLoser ? -points::forRanking<Points>(ranking) : 0;
    }
    if (ranking == InstantLoser) return owed(state, seat);
    long long gain = 0;
    if (ranking == InstantWinner) {
      for (const unsigned other : Seats) gain -= other == seat ? 0 : owed(state, other);
    }
    return gain;
  }

private:
  using SeatList = StaticVector<unsigned, SeatCount>;

  // Ranks the seats that never played a card, and returns the sum of their penalties.
  long long checkFrozenPlayers(unsigned winner) {
    SeatList frozen;
    for (const unsigned seat : SeatsBackwards) {
      if (state_.isFinished(seat) || !holdsAllCards(seat)) continue;
      player(seat).finish(PlayerRanking::Frozen);
      frozen.push_back(seat);
    }

    const unsigned payer = frozen.size() >= 2 ? findPayer(winner) : NoPlayer;
    long long total = 0;
    for (const unsigned seat : frozen) {
      total += payer == NoPlayer ? announcePenalty(seat) : calculatePenaltyPoints(seat);
    }
    if (payer != NoPlayer) {
      state_.changePoints(payer, total, events_);
      player(payer).finish(PlayerRanking::Compensating);
    }
    for (const unsigned seat : frozen) state_.notifyFinishedEvent(seat, InstantWin::None, events_);
    return total;
  }

  // The first frozen seat after the winner that could have stopped it and chose not to.
  unsigned findPayer(unsigned winner) {
    for (unsigned seat = seatAfter(winner); seat != winner; seat = seatAfter(seat)) {
      if (state_.isFinished(seat) && player(seat).shouldCompensate()) return seat;
    }
    return NoPlayer;
  }

  // Freezes the seat, and returns what it owes on top of that.
  long long calculatePenaltyPoints(unsigned seat) {
    freeze(seat);
    return owed(state_, seat);
  }

  // A point a card, and the fragments where a freeze has not charged for them already; twice that
  // for a hand never played from.
  static long long owed(const State& state, unsigned seat) {
    const long long cards = state.getCollection(seat).size();
    const long long owed = cards + (Points::RewardsRanking ? 0 : fragmentValue(state, seat));
    const bool doubled = holdsAllCards(state, seat) && state.getInstantWin() == InstantWin::None;
    return doubled ? -2 * owed : -owed;
  }

  // Announced even where it costs nothing.
  void freeze(unsigned seat) {
    long long amount = 0;
    if constexpr (Points::RewardsRanking) amount = -(Points::FreezeFee + fragmentValue(seat));
    state_.changePoints(seat, amount, events_);
  }

  // The seat's money pays this penalty, through the event; its points in the state do not.
  long long announcePenalty(unsigned seat) {
    const long long penalty = calculatePenaltyPoints(seat);
    state_.notifyPointsChangedEvent(seat, penalty, events_);
    return penalty;
  }

  void announceEnd(unsigned winner, long long gain) {
    state_.notifyPointsChangedEvent(winner, gain, events_);
    state_.notifyGameOverEvent(events_);
  }

  PlayerState& player(unsigned seat) { return state_.players_[seat]; }
  bool holdsAllCards(unsigned seat) const { return holdsAllCards(state_, seat); }
  long long fragmentValue(unsigned seat) const { return fragmentValue(state_, seat); }
  static bool holdsAllCards(const State& state, unsigned seat) {
    return state.getCollection(seat).size() == HandSize;
  }
  static long long fragmentValue(const State& state, unsigned seat) {
    return Fragmentor<Points>::evaluate(state.getCollection(seat));
  }

  State& state_;
  core::EventVector* events_;
};

long long State::getOutcome(unsigned seat) const {
  return getPoints(seat) + points::visit(pointMode_, [&]<class Points>(Points) {
           return Settlement<Points>::paidBeyondPoints(*this, seat);
         });
}

void State::checkFinished(unsigned seat, core::EventVector* events) {
  points::visit(pointMode_, [&]<class Points>(Points) {
    Settlement<Points>(*this, events).settleGoingOut(seat);
  });
}

void State::checkInstantWin(bool firstMatch, unsigned firstPlayer, core::EventVector* events) {
  for (PlayerState& player : players_) player.checkInstantWin(firstMatch);
  if (getInstantWin() == InstantWin::None) return;

  unsigned winner = firstPlayer % SeatCount;
  while (!players_[winner].isInstantWin()) winner = seatAfter(winner);
  points::visit(pointMode_, [&]<class Points>(Points) {
    Settlement<Points>(*this, events).settleInstantWin(winner);
  });
}

}  // namespace engine_mrvk::thirteen
