#pragma once

#include <compare>

#include "engine/core/CardOrder.hpp"

namespace engine_mrvk::core {

inline constexpr unsigned RankCount = 13;
inline constexpr unsigned SuitCount = 4;
inline constexpr unsigned DeckSize = RankCount * SuitCount;
inline constexpr unsigned HandSize = 13;

namespace detail {

// One half of a card. It reads as its order, so halves compare and count like numbers.
template <class Order>
class CardPart {
public:
  constexpr explicit CardPart(unsigned order) : order_(order) {}
  constexpr operator unsigned() const { return order_; }
  constexpr unsigned getIndex() const { return Order::convertFromOrder(order_); }

private:
  unsigned order_;
};

class CardBase {
public:
  constexpr CardBase() = default;
  constexpr explicit CardBase(unsigned id) : id_(id) {}
  constexpr unsigned getId() const { return id_; }
  constexpr auto operator<=>(const CardBase&) const = default;

private:
  unsigned id_ = 0;
};

}  // namespace detail

template <class Order>
struct CardRank : detail::CardPart<Order> {
  using detail::CardPart<Order>::CardPart;
};

template <class Order>
struct CardSuit : detail::CardPart<Order> {
  using detail::CardPart<Order>::CardPart;
};

// A card is its id, rank * 4 + suit, both by order: the higher id is the higher card.
template <class RankOrder, class SuitOrder>
class Card : public detail::CardBase {
  static_assert(RankOrder::Count == RankCount && SuitOrder::Count == SuitCount);

public:
  using CardBase::CardBase;
  constexpr Card(unsigned rank, unsigned suit) : CardBase(rank * SuitCount + suit) {}

  constexpr CardRank<RankOrder> getRank() const { return CardRank<RankOrder>(getId() / SuitCount); }
  constexpr CardSuit<SuitOrder> getSuit() const { return CardSuit<SuitOrder>(getId() % SuitCount); }
};

}  // namespace engine_mrvk::core
