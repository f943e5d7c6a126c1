/*
 * Keeps the table's seats as plain pointers and passes calls on to them; how the cards fly is left
 * to a subclass, through the longer `dealCards`.
 */
#include "Classes/adapter/mrvk/CardDeck_MRVK.hpp"

#include <algorithm>
#include <set>

#include "platform/stage/core/Log.hpp"

namespace morvantelisk {
namespace {

constexpr float FlightSeconds = 0.5f;
// With 52 cards, the last would leave after 51 * 0.005 = 0.255 s and land at 0.755 s.
constexpr float GapSeconds = 0.005f;

}  // namespace

void CardDeck_MRVK::dealCards(const Callback& onFinished, unsigned firstPlayer,
                              const Hands& hands) {
  dealCards(onFinished, firstPlayer, hands, FlightSeconds, GapSeconds);
}

void CardDeck_MRVK::addPlayer(CardPlayer_MRVK* player) {
  stage::expect(std::ranges::count(players_, player) == 0, "the seat is not yet at the table");
  players_.push_back(player);
}

void CardDeck_MRVK::removePlayer(CardPlayer_MRVK* player) {
  const auto found = std::ranges::find(players_, player);
  if (stage::expect(found != players_.end(), "the seat is at the table")) players_.erase(found);
}

// Walks the live list, so `tell` must not add or remove seats: that would invalidate the iterators
// in use.
void CardDeck_MRVK::notify(const std::function<void(CardPlayer_MRVK*)>& tell) {
  std::ranges::for_each(players_, tell);
}

void CardDeck_MRVK::verify() const {
  // The set folds equal indices together: 0, 1, 1 leave two entries for three seats, and the
  // second check fails.
  std::set<unsigned> indices;
  for (const CardPlayer_MRVK* player : players_) indices.insert(player->getPlayerIndex());
  stage::expect(players_.size() <= SeatCount, "at most four seats");
  stage::expect(indices.size() == players_.size(), "each seat has an index of its own");
}

}  // namespace morvantelisk
