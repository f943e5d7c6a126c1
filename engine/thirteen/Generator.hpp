#pragma once

#include <concepts>

#include "engine/thirteen/Checker.hpp"
#include "engine/thirteen/Enums.hpp"

namespace engine_mrvk::thirteen {

struct find_tag {};
// Every distinct set of cards, as the user may choose among them.
struct find_all_tag : find_tag {};
// Without the choices that differ only by a neighbouring suit: what the computer considers.
struct find_optimized_tag : find_tag {};

template <class T>
concept FindTag = std::derived_from<T, find_tag>;

// Lists the moves of a hand, to lead or to answer `table`. Each find calls `report` with the cards
// of one move after another, in an order that is part of its contract, and allocates nothing.
// `accepts` narrows a search by number of cards; it is asked only about true combinations.
class Generator {
public:
  constexpr explicit Generator(CardCollection hand, CardCollection table = {})
      : hand_(hand), table_(table) {}

  static constexpr auto getDefaultSequencePredicate() {
    return [](unsigned length) { return length >= ShortestSequence; };
  }
  static constexpr auto getDefaultDoubleSequencePredicate() {
    return [](unsigned length) { return length >= ThreePairs && length % 2 == 0; };
  }
  static constexpr auto exactly(unsigned wanted) {
    return [wanted](unsigned length) { return length == wanted; };
  }

  // A lead has no pass. An answer begins with the pass, the empty set, and ends with the chops.
  void findLegalMoves(auto&& report, FindTag auto tag) const;

  // What the hand holds, whatever the table. Sequences come from the highest top card down.
  void findSinglesPairsTriplesFoaks(auto&& report, find_all_tag) const;
  void findSinglesPairsTriplesFoaks(auto&& report, find_optimized_tag) const;
  void findSingles(auto&& report, find_all_tag) const;
  void findSingles(auto&& report, find_optimized_tag) const;
  void findPairs(auto&& report, find_all_tag = {}) const;
  void findTriples(auto&& report, find_all_tag = {}) const;
  void findFoaks(auto&& report) const;  // Never the four twos.
  void findSequences(auto&& report, find_all_tag, auto accepts) const;
  void findSequences(auto&& report, find_optimized_tag, auto accepts) const;
  void findDoubleSequences(auto&& report, find_all_tag, auto accepts) const;
  void findDoubleSequences(auto&& report, find_optimized_tag, auto accepts) const;

  // The answers to a table of the kind named, chops included.
  void findBetterSingles(auto&& report, find_all_tag) const;
  void findBetterSingles(auto&& report, find_optimized_tag) const;
  void findBetterPairs(auto&& report, find_all_tag) const;
  void findBetterPairs(auto&& report, find_optimized_tag) const;
  void findBetterTriples(auto&& report, find_all_tag) const;
  void findBetterTriples(auto&& report, find_optimized_tag) const;
  void findBetterFoaks(auto&& report, find_all_tag) const;
  void findBetterFoaks(auto&& report, find_optimized_tag) const;
  void findBetterSequences(auto&& report, find_all_tag) const;
  void findBetterSequences(auto&& report, find_optimized_tag) const;
  void findBetterDoubleSequences(auto&& report, find_all_tag) const;
  void findBetterDoubleSequences(auto&& report, find_optimized_tag) const;

  // The hand's instant win, with its cards in `found`; `None` and no cards if it has none.
  // `firstMatch` admits the two kinds that count only in the first game of a series.
  InstantWin findInstantWinCombination(CardCollection& found, bool firstMatch) const;

  // The single tests. `found` means something only after true.
  bool findDragonHead(CardCollection& found) const;
  bool findSixSequentialPairs(CardCollection& found) const;
  bool findSixPairs(CardCollection& found) const;
  bool findFiveSequentialPairs(CardCollection& found) const;
  bool findFourTriples(CardCollection& found) const;
  bool findTwoFoaks(CardCollection& found) const;
  bool findFourTwos(CardCollection& found) const;
  bool findSameColors(CardCollection& found) const;
  bool findFourThrees(CardCollection& found) const;
  bool findThreeSequentialPairs(CardCollection& found) const;

private:
  // The hand's cards in ranks of which it holds at least `count`.
  CardCollection groupsOf(unsigned count) const { return hand_ & hand_.getRanksWith(count); }
  // The hand's cards that top a run of `length` ranks with at least `width` cards each.
  CardCollection runTops(unsigned length, unsigned width) const {
    return hand_ & getRunTops(hand_.getRanksWith(width), length);
  }
  CardCollection aboveTable() const { return hand_.above(table_.getHighest()); }
  CardCollection ranksAboveTable() const { return aboveTable() - table_.getRanksWith(1); }

  void chopTwos(auto& report, FindTag auto tag) const;
  void extendRun(auto& report, auto accepts, CardCollection run, unsigned width) const;
  void growSequence(auto& report, auto accepts, Card top) const;
  void growDoubleSequence(auto& report, auto accepts, Card top) const;

  CardCollection hand_;
  CardCollection table_;
};

}  // namespace engine_mrvk::thirteen

#include "engine/thirteen/detail/CompleteMoves.hpp"
#include "engine/thirteen/detail/LegalMoves.hpp"
#include "engine/thirteen/detail/PrunedMoves.hpp"
