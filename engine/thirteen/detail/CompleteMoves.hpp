/*
 * Walks the whole hand: rank by rank for singles to fours of a kind, and by a recursive search for
 * runs of one or two cards to a rank. To beat a table, the same walks run behind a filter that
 * lets only higher sets through. Bombs that win whatever their rank are then reported past that
 * filter. `accepts` chooses the lengths of runs, counted in cards.
 */
#pragma once

#include "engine/thirteen/Generator.hpp"

// The complete lists: every choice of suits, each once.
namespace engine_mrvk::thirteen {

namespace detail {

// `report`, for the sets that are higher than `table` alone.
auto onlyHigherThan(CardCollection table, auto& report) {
  return [table, &report](CardCollection cards) {
    if (cards > table) report(cards);
  };
}

}  // namespace detail

void Generator::findSinglesPairsTriplesFoaks(auto&& report, find_all_tag tag) const {
  findSingles(report, tag);
  findPairs(report, tag);
  findTriples(report, tag);
  findFoaks(report);
}

void Generator::findSingles(auto&& report, find_all_tag) const {
  for (const Card card : hand_) report(CardCollection(card));
}

void Generator::findPairs(auto&& report, find_all_tag) const {
  for (const Card low : hand_) {
    // Pairing each card only with the higher ones of its rank gives each pair once: three cards
    // make 2 + 1 + 0 = 3 pairs, four make 6.
    for (const Card high : hand_.getRankGroup(low.getRank()).above(low)) {
      report(CardCollection{low, high});
    }
  }
}

void Generator::findTriples(auto&& report, find_all_tag) const {
  for (const CardCollection group : groupsOf(3).byRank()) {
    if (Checker::isTriple(group)) {
      report(group);
    } else {
      // All four cards of the rank are held, so leaving out each in turn gives the four triples.
      for (const Card spare : group) report(group - spare);
    }
  }
}

// Depth first and downwards, `width` cards to a rank, the higher card before the lower.
void Generator::extendRun(auto& report, auto accepts, CardCollection run, unsigned width) const {
  // With a width of 2, a run of one card has 1 % 2 = 1, so its rank is not full and the next card
  // comes from the same rank, below the first. At two cards the rank is full, and the search steps
  // down one.
  const unsigned length = run.size();
  const bool rankIsFull = length % width == 0;
  // Reporting does not end the search: the run goes on downwards, and its longer forms are offered
  // as well.
  if (rankIsFull && length >= ShortestSequence * width && accepts(length)) report(run);

  const Card bottom = run.getLowest();
  // No rank lies below the threes. A run still short of its second three goes on.
  if (rankIsFull && bottom.getRank() == Rank::Three) return;
  const unsigned rank = bottom.getRank() - (rankIsFull ? 1 : 0);
  for (const Card next : hand_.getRankGroup(rank).below(bottom).descending()) {
    extendRun(report, accepts, run | next, width);
  }
}

void Generator::findSequences(auto&& report, find_all_tag, auto accepts) const {
  // Runs only grow downwards, so keeping the twos from the top keeps them out altogether.
  for (const Card top : (hand_ - Twos).descending()) extendRun(report, accepts, top, 1);
}

void Generator::findDoubleSequences(auto&& report, find_all_tag, auto accepts) const {
  for (const Card top : (hand_ - Twos).descending()) extendRun(report, accepts, top, 2);
}

void Generator::findBetterSingles(auto&& report, find_all_tag tag) const {
  findSingles(detail::onlyHigherThan(table_, report), tag);
  // Gets the bare `report`, as a bomb beats a two without being higher in rank.
  chopTwos(report, tag);
}

void Generator::findBetterPairs(auto&& report, find_all_tag tag) const {
  findPairs(detail::onlyHigherThan(table_, report), tag);
  chopTwos(report, tag);
}

void Generator::findBetterTriples(auto&& report, find_all_tag tag) const {
  findTriples(detail::onlyHigherThan(table_, report), tag);
}

void Generator::findBetterFoaks(auto&& report, find_all_tag tag) const {
  findFoaks(detail::onlyHigherThan(table_, report));
  // Four pairs beat any four of a kind, so they too skip the filter.
  findDoubleSequences(report, tag, exactly(FourPairs));
}

void Generator::findBetterSequences(auto&& report, find_all_tag tag) const {
  findSequences(detail::onlyHigherThan(table_, report), tag, exactly(table_.size()));
}

void Generator::findBetterDoubleSequences(auto&& report, find_all_tag tag) const {
  const unsigned shortest = table_.size();
  findDoubleSequences(detail::onlyHigherThan(table_, report), tag,
                      [shortest](unsigned length) { return length >= shortest; });
  // Any four of a kind beats three pairs, but no longer double sequence.
  if (shortest == ThreePairs) findFoaks(report);
}

}  // namespace engine_mrvk::thirteen
