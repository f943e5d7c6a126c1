/*
 * Picks the searches that fit the table, while `tag` selects their complete or pruned versions. An
 * empty table is a lead and allows any combination; otherwise the pass comes first, followed by
 * whatever beats the table.
 */
#pragma once

#include "engine/thirteen/Generator.hpp"

// What the complete and the pruned lists share.
namespace engine_mrvk::thirteen {

void Generator::findLegalMoves(auto&& report, FindTag auto tag) const {
  if (table_.empty()) {
    // Nothing is better than going out, so the computer looks no further.
    if (std::same_as<decltype(tag), find_optimized_tag> && Checker::isCombination(hand_)) {
      report(hand_);
      return;
    }
    findSinglesPairsTriplesFoaks(report, tag);
    findSequences(report, tag, getDefaultSequencePredicate());
    findDoubleSequences(report, tag, getDefaultDoubleSequencePredicate());
    return;
  }

  // Reported even when nothing beats the table. playRandomMove() relies on this: more than one
  // entry means that the seat could beat it.
  report(CardCollection());
  switch (Checker::classify(table_)) {
    case Combination::Single: return findBetterSingles(report, tag);
    case Combination::Pair: return findBetterPairs(report, tag);
    case Combination::Triple: return findBetterTriples(report, tag);
    case Combination::FourOfAKind: return findBetterFoaks(report, tag);
    case Combination::Sequence: return findBetterSequences(report, tag);
    // Takes whatever is left, so the table must hold a valid combination.
    default: return findBetterDoubleSequences(report, tag);
  }
}

void Generator::findFoaks(auto&& report) const {
  for (const CardCollection four : (groupsOf(4) - Twos).byRank()) report(four);
}

void Generator::chopTwos(auto& report, FindTag auto tag) const {
  if (!Twos.contains(table_)) return;
  findFoaks(report);
  // A single two falls to a double sequence of any length that the search yields, a pair of twos
  // only to one of exactly four pairs. Fours of a kind chop both.
  findDoubleSequences(report, tag, [single = Checker::isSingle(table_)](unsigned length) {
    return single || length == FourPairs;
  });
}

}  // namespace engine_mrvk::thirteen
