/*
 * Keeps the user's lasting counters and best total in the data store, and reports the start and
 * result of games to analytics. It holds no state of its own: each call reads the store, changes
 * it and returns.
 */
#include "Classes/interfaces/game-scene-mrvk/GameRecords.hpp"

#include <algorithm>
#include <limits>

#include "Classes/components/DataIds.hpp"
#include "app/services/ServiceLocator.hpp"
#include "engine/thirteen/Checker.hpp"

namespace morvantelisk::records {
namespace {

template <class Counter>
void count() {
  qv::getAndSet<Counter>([](auto& value) {
    // Stops at the type's maximum, where one more would overflow.
    if (value < std::numeric_limits<typename Counter::ValueType>::max()) ++value;
  });
}

std::string modeLabel(PointMode mode) {
  return mode == PointMode::CountCard ? "count_card" : "score";
}

std::string difficultyLabel() { return std::to_string(qv::get<data::Difficulty>()); }

}  // namespace

int countSeries() {
  // Returns the count before this series, so the first gets 0.
  const int before = qv::get<data::GamesStarted>();
  count<data::GamesStarted>();
  return before;
}

void reportGameStart(PointMode mode) {
  analytics().trackGameStart(modeLabel(mode), difficultyLabel());
}

void countPlay(CardCollection beaten, CardCollection played) {
  using thirteen::Checker;
  if (Checker::isTwos(beaten) && Checker::isBomb(played)) count<data::ChoppedTwos>();
}

void countResult(PointMode mode, PlayerRanking ranking) {
  // An instant win has its own counter and is not added to the wins; any other place, second
  // included, is a loss.
  if (isFirstOut(ranking)) {
    count<data::Wins>();
  } else if (ranking == PlayerRanking::InstantWinner) {
    count<data::InstantWins>();
  } else {
    count<data::Losses>();
  }
  analytics().trackGameEnd(modeLabel(mode), difficultyLabel(), static_cast<int>(ranking));
}

// An equal total writes nothing; a larger one is capped to fit an int.
void offerBestTotal(long long total) {
  if (total <= qv::get<data::BestTotal>()) return;
  qv::set<data::BestTotal>(
      static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max())));
}

}  // namespace morvantelisk::records
