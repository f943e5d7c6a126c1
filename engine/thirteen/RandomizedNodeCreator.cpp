#include "engine/thirteen/RandomizedNodeCreator.hpp"

namespace engine_mrvk::thirteen {

namespace {

// Nearly every first guess will do. Only edited hands can make all of them fail.
constexpr unsigned MostGuesses = 100;

void redeal(State& state, unsigned observer) {
  CardCollection hidden;
  for (const unsigned seat : Seats) {
    if (seat != observer) hidden |= state.getCollection(seat);
  }
  auto pool = getCards<DeckSize>(hidden);
  std::ranges::shuffle(pool, ThreadRandom::get().redeal);

  unsigned dealt = 0;
  for (const unsigned seat : SeatsBackwards) {
    if (seat == observer) continue;
    const unsigned count = std::exchange(state.getCollection(seat), {}).size();
    // Fixed hands may share cards, and then the pool goes round again.
    for (unsigned i = 0; i < count; ++i) state.getCollection(seat).add(pool[dealt++ % pool.size()]);
  }
}

bool winsInstantly(CardCollection hand) {
  CardCollection found;
  return Generator(hand).findInstantWinCombination(found, false) != InstantWin::None;
}

}  // namespace

SearchNode RandomizedNodeCreator::createNode(const State& state) const {
  State guess = state;
  // Had anyone been dealt an instant win, the game would not be on.
  for (unsigned tries = 0; tries < MostGuesses; ++tries) {
    redeal(guess, state.getNextPlayerIndex());
    if (std::ranges::none_of(guess.getCollections(), winsInstantly)) break;
  }
  return SearchNode::createRootNode(guess.getLastPlayerIndex(), guess.getLastAction(), guess);
}

}  // namespace engine_mrvk::thirteen
