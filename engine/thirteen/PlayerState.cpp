#include "engine/thirteen/PlayerState.hpp"

#include "engine/thirteen/Generator.hpp"

namespace engine_mrvk::thirteen {

void PlayerState::pass(CardCollection table) {
  (passed_ ? passedBomb_ : passed_) = true;
  if (shouldCompensate_) return;

  CardCollection playable;
  Generator(hand_, table)
      .findLegalMoves([&](CardCollection move) { playable |= move; }, find_optimized_tag());
  shouldCompensate_ = !playable.empty();
}

InstantWin PlayerState::checkInstantWin(bool firstMatch) {
  CardCollection found;
  return instantWin_ = Generator(hand_).findInstantWinCombination(found, firstMatch);
}

}  // namespace engine_mrvk::thirteen
