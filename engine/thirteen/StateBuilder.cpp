/*
 * Builds the opening state of a game: it settles the hands, then who leads. Hands set by the
 * caller come first, then those queued in a rehearsal, and last a shuffle into which a lucky hand
 * may be planted. If a card is required its holder opens, otherwise the previous game names the
 * leader.
 */
#include "engine/thirteen/StateBuilder.hpp"

#include "engine/Random.hpp"
#include "engine/thirteen/PresetHands.hpp"
#include "engine/thirteen/Rehearsal.hpp"

namespace engine_mrvk::thirteen {

namespace {

Hands shuffleAndDeal() {
  auto deck = getCards<DeckSize>(CardCollection::deck());
  std::ranges::shuffle(deck, std::minstd_rand(drawSeed()));
  Hands hands;
  for (unsigned i = 0; i < DeckSize; ++i) hands[i / HandSize].add(deck[i]);
  return hands;
}

// Luck goes by the clock: two deals within one second share theirs.
std::optional<CardCollection> drawLuckyHand() {
  const std::uint32_t seed = drawClockSeed();
  std::mt19937 random(seed);
  const auto roll = [&] { return std::uniform_int_distribution(0, 100'000)(random) % 300; };
  const int luck = roll();
  const int greatLuck = roll();
  const int pairs = roll();
  // Each roll has 300 values, and 260 of one with 280 of the other miss: about 81 deals in 100
  // stay as shuffled.
  if (luck >= 40 && greatLuck >= 20) return std::nullopt;

  // A `greatLuck` of 25 with `pairs` at 100 picks a pair run; a `luck` of 10 with `greatLuck` at
  // 50 picks a long run.
  const auto& table = greatLuck < 30 && pairs >= 70 ? getPairRunHands() : getLongRunHands();
  random.seed(seed);
  return table[std::uniform_int_distribution<std::size_t>(0, table.size() - 1)(random)];
}

Hands deal() {
  if (const auto fixed = Rehearsal::takeFixedDeal()) return *fixed;
  Hands hands = shuffleAndDeal();
  if (const auto lucky = drawLuckyHand()) plantHand(hands, *lucky);
  return hands;
}

}  // namespace

StateBuilder& StateBuilder::setLastState(State state) {
  lastState_ = std::move(state);
  return *this;
}

StateBuilder& StateBuilder::setCardCollections(const Hands& hands) {
  hands_ = hands;
  return *this;
}

State StateBuilder::build() const {
  const Hands hands = hands_ ? *hands_ : deal();
  const CardCollection required =
      lastState_ ? lastState_->getNextRequiredCollection() : ThreeOfSpades;

  if (required.empty()) {
    // `lastState_` is set here, since without it the required card is the three of spades.
    const unsigned first = lastState_->getFirstPlayerIndex();
    return State(mode_, hands, first == NoPlayer ? 0 : first);  // An abandoned game has no winner.
  }
  for (const unsigned seat : Seats) {
    if (hands[seat].contains(required)) return State(mode_, hands, seat, required);
  }
  return State(mode_, hands, 0);
}

}  // namespace engine_mrvk::thirteen
