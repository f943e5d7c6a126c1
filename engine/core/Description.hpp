/*
 * Turns ranks, suits, cards and card sets into short text, each larger form built from the smaller
 * ones. The stream operators sit in `core` with the card types, so that argument-dependent lookup
 * finds them.
 */
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "engine/core/CardCollection.hpp"

namespace engine_mrvk {

template <class Order>
std::string getDescription(core::CardRank<Order> rank) {
  // The rank's index is the position here: 0 gives "A", 9 gives "10" and 12 gives "K".
  static constexpr std::array Names{"A", "2", "3",  "4", "5", "6", "7",
                                    "8", "9", "10", "J", "Q", "K"};
  return Names[rank.getIndex()];
}

template <class Order>
std::string getDescription(core::CardSuit<Order> suit) {
  static constexpr std::array Symbols{"♠", "♣", "♦", "♥"};
  return Symbols[suit.getIndex()];
}

// Such as "10♥".
template <class RankOrder, class SuitOrder>
std::string getDescription(core::Card<RankOrder, SuitOrder> card) {
  return getDescription(card.getRank()) + getDescription(card.getSuit());
}

// Such as "3♠ 10♥ 2♥", or "empty".
template <class RankOrder, class SuitOrder>
std::string getDescription(core::CardCollection<RankOrder, SuitOrder> cards) {
  if (cards.empty()) return "empty";
  // The first card goes in alone, so that the loop can put a space before each later one.
  std::string text = getDescription(cards.getLowest());
  for (const auto card : cards.dropLowest()) text += ' ' + getDescription(card);
  return text;
}

namespace core {

template <class RankOrder, class SuitOrder>
std::ostream& operator<<(std::ostream& out, Card<RankOrder, SuitOrder> card) {
  return out << getDescription(card);
}

template <class RankOrder, class SuitOrder>
std::ostream& operator<<(std::ostream& out, CardCollection<RankOrder, SuitOrder> cards) {
  return out << getDescription(cards);
}

}  // namespace core
}  // namespace engine_mrvk
