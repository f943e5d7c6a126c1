#pragma once

#include <array>

#include "engine/thirteen/Generator.hpp"

// The pruned lists, which every step of every playout runs through.
namespace engine_mrvk::thirteen {

namespace detail {

// By the suits held of a rank: the sets of them worth leading, one to a hex digit, the first
// lowest.
inline constexpr auto PrunedLeads = [] {
  constexpr unsigned S = 1, C = 2, D = 4, H = 8;
  const auto leads = [](unsigned first, unsigned second = 0, unsigned third = 0,
                        unsigned fourth = 0) {
    return first | second << 4 | third << 8 | fourth << 12;
  };
  std::array<unsigned, 16> table{};
  for (const unsigned suit : {S, C, D, H}) table[suit] = leads(suit);
  table[S | C] = leads(S, S | C);
  table[S | D] = leads(S, D, S | D);
  table[S | H] = leads(S, H, S | H);
  table[C | D] = leads(C, C | D);
  table[C | H] = leads(C, H, C | H);
  table[D | H] = leads(D, D | H);
  table[S | C | D] = leads(S, S | C, S | C | D);
  table[S | C | H] = leads(C, S | C, H, S | C | H);
  table[S | D | H] = leads(S, D, S | D, S | D | H);
  table[C | D | H] = leads(C, C | D, C | D | H);
  table[S | C | D | H] = leads(S, S | C, S | C | D, S | C | D | H);
  return table;
}();

// From the highest card down, leaving out the card directly below each one visited: nobody else can
// hold a card between the two, so they play alike.
void forEachSpaced(CardCollection cards, auto&& visit) {
  while (!cards.empty()) {
    const Card card = cards.getHighest();
    visit(card);
    cards &= CardCollection(CardCollection::deck().below(card).getMask() >> 1);
  }
}

}  // namespace detail

void Generator::findSinglesPairsTriplesFoaks(auto&& report, find_optimized_tag) const {
  for (const CardCollection group : hand_.byRank()) {
    const unsigned rank = group.getLowest().getRank();
    for (unsigned leads = detail::PrunedLeads[group.getSuits(rank)]; leads != 0; leads >>= 4) {
      report(CardCollection::ofRank(rank, leads & 0xF));
    }
  }
}

void Generator::findSingles(auto&& report, find_optimized_tag) const {
  for (CardCollection rest = hand_; !rest.empty();) {
    const Card card = rest.getLowest();
    report(CardCollection(card));
    rest = rest.above(Card(card.getId() + 1));
  }
}

// One chain from `top` down: the lowest suit of each inner rank, the highest of the bottom rank.
void Generator::growSequence(auto& report, auto accepts, Card top) const {
  CardCollection chain = top;
  for (unsigned rank = top.getRank(), length = 2; rank-- > 0; ++length) {
    const CardCollection group = hand_.getRankGroup(rank);
    if (group.empty()) return;
    if (length >= ShortestSequence && accepts(length)) report(chain | group.getHighest());
    chain |= group.takeLowest(1);
  }
}

// One chain from `top` down: its neighbour in its rank, then the two highest suits of each rank.
void Generator::growDoubleSequence(auto& report, auto accepts, Card top) const {
  CardCollection chain;
  const CardCollection cards = hand_.below(top) | top;
  for (unsigned rank = top.getRank() + 1, length = 2; rank-- > 0; length += 2) {
    const CardCollection group = cards.getRankGroup(rank);
    if (group.dropLowest().empty()) return;
    chain |= group.dropLowest(group.size() - 2);
    if (length >= ThreePairs && accepts(length)) report(chain);
  }
}

void Generator::findSequences(auto&& report, find_optimized_tag, auto accepts) const {
  // Cards that top no sequence still take part in the spacing.
  const CardCollection tops = runTops(ShortestSequence, 1);
  if (tops.empty()) return;
  detail::forEachSpaced(hand_ - Twos - hand_.below(tops.getLowest()), [&](Card top) {
    if (tops.contains(top)) growSequence(report, accepts, top);
  });
}

void Generator::findDoubleSequences(auto&& report, find_optimized_tag, auto accepts) const {
  for (const Card top : runTops(ThreePairs / 2, 2).descending()) {
    growDoubleSequence(report, accepts, top);
  }
}

void Generator::findBetterSingles(auto&& report, find_optimized_tag tag) const {
  detail::forEachSpaced(aboveTable(), [&](Card card) { report(CardCollection(card)); });
  chopTwos(report, tag);
}

void Generator::findBetterPairs(auto&& report, find_optimized_tag tag) const {
  // The table's own rank wins only as its other two cards, the heart among them.
  const unsigned rank = table_.getLowest().getRank();
  const CardCollection others = hand_.getRankGroup(rank);
  if (others.contains(Card(rank, Suit::Heart)) && Checker::isPair(others)) report(others);

  for (const CardCollection group : (groupsOf(2) & ranksAboveTable()).byRank()) {
    report(group.takeLowest(2));
  }
  chopTwos(report, tag);
}

void Generator::findBetterTriples(auto&& report, find_optimized_tag) const {
  for (const CardCollection group : (groupsOf(3) & ranksAboveTable()).byRank()) {
    report(group.dropLowest(group.size() - 3));
  }
}

void Generator::findBetterFoaks(auto&& report, find_optimized_tag tag) const {
  for (const CardCollection four : (groupsOf(4) & ranksAboveTable()).byRank()) report(four);
  findDoubleSequences(report, tag, exactly(FourPairs));
}

void Generator::findBetterSequences(auto&& report, find_optimized_tag) const {
  const unsigned length = table_.size();
  for (const Card top : (runTops(length, 1) & aboveTable()).descending()) {
    growSequence(report, exactly(length), top);
  }
}

void Generator::findBetterDoubleSequences(auto&& report, find_optimized_tag) const {
  const unsigned shortest = table_.size();
  const auto longEnough = [shortest](unsigned length) { return length >= shortest; };
  for (const Card top : (runTops(shortest / 2, 2) & aboveTable()).descending()) {
    growDoubleSequence(report, longEnough, top);
  }
  if (shortest == ThreePairs) findFoaks(report);
}

}  // namespace engine_mrvk::thirteen
