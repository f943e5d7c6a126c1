// A game as a map of texts, and the checks that keep a damaged one off the table.

#include <limits>

#include "engine/core/SaveMap.hpp"
#include "engine/thirteen/State.hpp"

namespace engine_mrvk::thirteen {

namespace {

// Returns true each time, so that the && chains in `visitFields` write every field; `loadingFrom`
// stops them at the first key that fails.
auto savingTo(SaveMap& map) {
  return [&map](const std::string& key, const auto& field) {
    save(map, key, field);
    return true;
  };
}

auto loadingFrom(const SaveMap& map) {
  return [&map](const std::string& key, auto& field) { return load(map, key, field); };
}

template <class Enum>
bool isUpTo(Enum value, Enum last) {
  // An enum can hold a value that no enumerator has, so both ends are tested.
  return value >= Enum() && value <= last;
}

bool isSeatOrNone(unsigned index) { return index < SeatCount || index == NoPlayer; }

// Leaves room to add points up without an overflow.
bool isSanePoints(long long points) {
  // Sixteen values at this limit still add up within range; a game holds five, one for each seat
  // and the worth of the round.
  constexpr long long Limit = std::numeric_limits<long long>::max() / 16;
  return points >= -Limit && points <= Limit;
}

bool fitsInHand(CardCollection cards) {
  return CardCollection::deck().contains(cards) && cards.size() <= HandSize;
}

}  // namespace

// Seat 2 keeps its points under player_2_points. Saving and loading share this list, so renaming a
// key makes older saves fail to load.
bool PlayerState::visitFields(auto& self, unsigned seat, auto visit) {
  const std::string prefix = "player_" + std::to_string(seat) + "_";
  return visit(prefix + "passed", self.passed_) &&
         visit(prefix + "passed_bomb", self.passedBomb_) &&
         visit(prefix + "should_compensate", self.shouldCompensate_) &&
         visit(prefix + "ranking", self.ranking_) &&
         visit(prefix + "instant_win", self.instantWin_) &&
         visit(prefix + "points", self.points_) && visit(prefix + "collection", self.hand_);
}

void PlayerState::save(unsigned seat, SaveMap& map) const {
  visitFields(*this, seat, savingTo(map));
}

bool PlayerState::load(unsigned seat, const SaveMap& map) {
  return visitFields(*this, seat, loadingFrom(map));
}

// `bombRound_` is left out because `load` works it out again. A new field has to be listed here or
// rebuilt there, or a loaded game keeps whatever the object held before.
bool State::visitFields(auto& self, auto visit) {
  return visit("last_player_index", self.lastPlayer_) &&
         visit("next_player_index", self.nextPlayer_) &&
         visit("winning_player_index", self.winningPlayer_) &&
         visit("beaten_player_index", self.beatenPlayer_) &&
         visit("accumulated_points", self.accumulatedPoints_) &&
         visit("last_collection", self.lastCollection_) &&
         visit("winning_collection", self.table_) && visit("required_collection", self.required_) &&
         visit("point_mode", self.pointMode_);
}

SaveMap State::save() const {
  SaveMap map;
  visitFields(*this, savingTo(map));
  for (const unsigned seat : Seats) players_[seat].save(seat, map);
  return map;
}

// Reads straight into this object, so after a false result it may hold a mixture of old and new
// fields.
bool State::load(const SaveMap& map) {
  const auto loadSeat = [&](unsigned seat) { return players_[seat].load(seat, map); };
  if (!visitFields(*this, loadingFrom(map)) || !std::ranges::all_of(SeatsBackwards, loadSeat) ||
      !isInRange()) {
    return false;
  }
  bombRound_ = false;
  checkBombRound();

  // A game without any cards is let through here, since `isPlayable` turns down an unfinished seat
  // that has none.
  const bool blank = *this == State(pointMode_, {}, 0);
  return blank || isPlayable();
}

bool State::isInRange() const {
  const auto isSeatInRange = [](const PlayerState& player) {
    // An enumerator added after `Compensating` or `SameColors` would be rejected until the bound
    // here is moved.
    return isUpTo(player.getRanking(), PlayerRanking::Compensating) &&
           isUpTo(player.getInstantWin(), InstantWin::SameColors) &&
           isSanePoints(player.getPoints()) && fitsInHand(player.getCardCollection());
  };
  return isUpTo(pointMode_, PointMode::CountCard) && nextPlayer_ < SeatCount &&
         std::ranges::all_of(std::array{lastPlayer_, winningPlayer_, beatenPlayer_},
                             isSeatOrNone) &&
         std::ranges::all_of(std::array{lastCollection_, table_, required_}, fitsInHand) &&
         isSanePoints(accumulatedPoints_) && std::ranges::all_of(players_, isSeatInRange);
}

bool State::isPlayable() const {
  CardCollection held;
  for (const PlayerState& player : players_) {
    if (held.intersects(player.getCardCollection())) return false;
    held |= player.getCardCollection();
    if (!player.isFinished() && player.isOutOfCards()) return false;
  }
  // `winningPlayer_` and `table_` must agree: either nobody is winning and the table is empty, or
  // a combination lies there and somebody has played.
  const bool tableIsSound =
      isNewRound() ? table_.empty() : Checker::isCombination(table_) && !isNew();
  // A finished game needs no further checks, as nobody is to move.
  if (!tableIsSound || isOver()) return tableIsSound;

  // In a running game a finished seat is accepted only with both of its pass marks set.
  const auto wouldGetTurn = [](const PlayerState& player) {
    return player.isFinished() && !(player.isPassed() && player.isPassedBomb());
  };
  // A lone pass on an empty table does not count as a move: `play` would ignore it, and the game
  // could never go on.
  const auto isAccepted = [this](const Action& move) { return !refuses(move); };
  // A seat to open without the required cards opens without them, as the hand editor may leave it.
  return std::ranges::none_of(players_, wouldGetTurn) && !isFinished(nextPlayer_) &&
         (required_.empty() || isNewRound()) && std::ranges::any_of(getActions(), isAccepted);
}

}  // namespace engine_mrvk::thirteen
