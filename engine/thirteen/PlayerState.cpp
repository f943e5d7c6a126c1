/*
 * Answers questions about one hand by running the move generator over it.
 */
#include "engine/thirteen/PlayerState.hpp"

#include "engine/thirteen/Generator.hpp"

namespace engine_mrvk::thirteen {

bool PlayerState::canBeat(CardCollection table) const {
  CardCollection playable;
  Generator(hand_, table)
      .findLegalMoves([&](CardCollection move) { playable |= move; }, find_optimized_tag());
  // The pass is reported as the empty set and adds nothing, so any card here means a real answer.
  return !playable.empty();
}

InstantWin PlayerState::checkInstantWin(bool firstMatch) {
  CardCollection found;
  return instantWin_ = Generator(hand_).findInstantWinCombination(found, firstMatch);
}

}  // namespace engine_mrvk::thirteen
