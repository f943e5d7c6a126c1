#include "engine/thirteen/Checker.hpp"

namespace engine_mrvk::thirteen {

namespace {

bool chops(CardCollection bomb, CardCollection table) {
  if (Checker::isTwos(table)) return Checker::isSingle(table) || bomb.size() != ThreePairs;

  // Among bombs: four pairs over four of a kind over three pairs. Longer runs stand apart.
  if (!Checker::isBomb(table)) return false;
  if (bomb.size() == FourPairs) return table.size() < FourPairs;
  return Checker::isFourOfAKind(bomb) && table.size() == ThreePairs;
}

}  // namespace

bool Checker::isLessThan(CardCollection table, CardCollection candidate) {
  if (table.size() != candidate.size()) return isBomb(candidate) && chops(candidate, table);
  return isCombination(table) && classify(table) == classify(candidate) &&
         candidate.getHighest() > table.getHighest();
}

}  // namespace engine_mrvk::thirteen
