/*
 * Picks cards out of a hand, for sorting it and for pointing out moves. One group of functions
 * searches a hand by giving Generator a callback that keeps what it wants of each combination
 * found; the other goes through a list of moves already made. A search for cards that finds
 * nothing returns an empty collection, which callers here use as the sign to stop or to try a
 * shorter run.
 */
#include "Classes/interfaces/game-scene-mrvk/HandAdvice.hpp"

#include "engine/thirteen/Checker.hpp"
#include "engine/thirteen/Generator.hpp"

namespace morvantelisk {
namespace {

using thirteen::Checker;
using thirteen::FourPairs;
using thirteen::Generator;
using thirteen::ThreePairs;

constexpr thirteen::find_optimized_tag Pruned;

// `length` counts cards. The callback is called for each run found and ignores those after the
// first.
CardCollection findDoubleSequence(CardCollection hand, unsigned length) {
  CardCollection first;
  const auto keepFirst = [&](CardCollection cards) {
    if (first.empty()) first = cards;
  };
  Generator(hand).findDoubleSequences(keepFirst, Pruned, Generator::exactly(length));
  return first;
}

CardCollection findLongestSequence(CardCollection hand) {
  CardCollection longest;
  const auto keepLongest = [&](CardCollection cards) {
    // Being strict, the comparison keeps the first found among sequences of equal length.
    if (cards.size() > longest.size()) longest = cards;
  };
  Generator(hand).findSequences(keepLongest, Pruned, Generator::getDefaultSequencePredicate());
  return longest;
}

// Pairs are taken greedily, as long as they share no card. Three sevens make three pairs, but once
// one is taken the other two overlap it, and the third seven is left out.
CardCollection findSeparatePairs(CardCollection hand) {
  CardCollection taken;
  Generator(hand).findPairs([&](CardCollection pair) {
    if (!taken.intersects(pair)) taken |= pair;
  });
  return taken;
}

// `higher` counts only between combinations of the same kind; a stronger kind wins whatever its
// rank. So three pairs fall to higher three pairs, but to any four pairs or four of a kind. A
// single two falls to any bomb, several twos only to a four of a kind or four pairs.
bool chops(CardCollection move, CardCollection table) {
  const auto isPairs = [](CardCollection cards, unsigned length) {
    return Checker::isDoubleSequence(cards) && cards.size() == length;
  };
  const bool four = Checker::isFourOfAKind(move);
  const bool fourPairs = isPairs(move, FourPairs);
  const bool higher = Checker::isGreaterThan(move, table);

  if (Checker::isTwos(table)) return table.size() == 1 ? Checker::isBomb(move) : four || fourPairs;
  if (Checker::isFourOfAKind(table)) return (four && higher) || fourPairs;
  if (isPairs(table, ThreePairs)) return (isPairs(move, ThreePairs) && higher) || fourPairs || four;
  return isPairs(table, FourPairs) && fourPairs && higher;
}

}  // namespace

CardCollection findLeadingCards(CardCollection hand, SortOrder_MRVK order) {
  if (order == SortOrder_MRVK::Plain) return {};

  CardCollection rest = hand;
  // Four pairs are sought before three, so that a run of four isn't split into three and a stray
  // pair. Each round takes cards out of `rest`, so the loop ends. Runs also go before fours of a
  // kind, and may break one up.
  while (true) {
    CardCollection run = findDoubleSequence(rest, FourPairs);
    if (run.empty()) run = findDoubleSequence(rest, ThreePairs);
    if (run.empty()) break;
    rest -= run;
  }
  Generator(rest).findFoaks([&](CardCollection four) { rest -= four; });
  rest -= order == SortOrder_MRVK::PairsFirst ? findSeparatePairs(rest) : findLongestSequence(rest);
  return hand - rest;
}

// Combinations may overlap here, unlike in findLeadingCards(): a card that is in both a four of a
// kind and a run is simply marked once, and neither breaks the other.
CardCollection findSpecialCards(CardCollection hand) {
  CardCollection special;
  const auto gather = [&](CardCollection cards) { special |= cards; };
  const Generator generator(hand);
  generator.findFoaks(gather);
  generator.findDoubleSequences(gather, Pruned, Generator::getDefaultDoubleSequencePredicate());
  return special;
}

// The generator is given the table's cards, so it yields only moves that answer them; one bomb
// among these is enough.
bool canChop(CardCollection hand, CardCollection table) {
  bool found = false;
  Generator(hand, table)
      .findLegalMoves([&](CardCollection move) { found = found || Checker::isBomb(move); }, Pruned);
  return found;
}

// The order of `moves` decides which chop is pointed out when there are several.
CardCollection findChop(const std::vector<thirteen::Action>& moves, CardCollection table) {
  for (const thirteen::Action& move : moves) {
    if (chops(move.getCollection(), table)) return move.getCollection();
  }
  return {};
}

CardCollection findMoveWith(const std::vector<thirteen::Action>& moves, CardCollection selection) {
  for (const thirteen::Action& move : moves) {
    if (move.getCollection().contains(selection)) return move.getCollection();
  }
  return {};
}

}  // namespace morvantelisk
