#include "engine/thirteen/PresetHands.hpp"

#include <random>
#include <set>
#include <utility>

namespace engine_mrvk::thirteen {

namespace {

// A table of `size` hands that hold a run of `runLength` ranks, `runWidth` cards to a rank; except
// for one hand in `plainEvery`, which does not, so that luck is not too easy to spot.
struct Recipe {
  unsigned seed;
  unsigned size;
  unsigned runLength;
  unsigned runWidth;
  unsigned plainEvery;
};

CardCollection drawHand(std::mt19937& random) {
  // The generator's own numbers, unlike a distribution's, are the same with every library.
  CardCollection hand;
  while (hand.size() < HandSize) hand.add(Card(random() % DeckSize));
  return hand;
}

bool isAboveAverage(CardCollection hand) {
  unsigned idSum = 0;
  for (const Card card : hand) idSum += card.getId();
  return 2 * idSum > HandSize * (DeckSize - 1);
}

std::vector<CardCollection> makeTable(const Recipe& recipe) {
  std::mt19937 random(recipe.seed);
  std::set<CardCollection> hands;
  while (hands.size() < recipe.size) {
    const CardCollection hand = drawHand(random);
    const bool hasRun = !getRunTops(hand.getRanksWith(recipe.runWidth), recipe.runLength).empty();
    const bool wantsRun = hands.size() % recipe.plainEvery != 0;
    if (hasRun == wantsRun && isAboveAverage(hand)) hands.insert(hand);
  }
  return {hands.begin(), hands.end()};
}

}  // namespace

const std::vector<CardCollection>& getLongRunHands() {
  static const auto table =
      makeTable({.seed = 1, .size = 2400, .runLength = 5, .runWidth = 1, .plainEvery = 50});
  return table;
}

const std::vector<CardCollection>& getPairRunHands() {
  static const auto table =
      makeTable({.seed = 2, .size = 1300, .runLength = 3, .runWidth = 2, .plainEvery = 5});
  return table;
}

void plantHand(Hands& hands, CardCollection preset) {
  CardCollection surplus = std::exchange(hands[0], preset) - preset;
  for (unsigned seat = SeatCount - 1; seat > 0; --seat) {
    const CardCollection replacement = surplus.takeLowest((hands[seat] & preset).size());
    hands[seat] = (hands[seat] - preset) | replacement;
    surplus -= replacement;
  }
}

}  // namespace engine_mrvk::thirteen
