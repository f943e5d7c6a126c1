#pragma once

#include <cassert>
#include <initializer_list>

#include "engine/StaticVector.hpp"
#include "engine/core/CardCollectionBase.hpp"

namespace engine_mrvk {
namespace core {

// A set of cards in one machine word; pass it by value. A card, or a list of cards, converts to the
// set that holds it. `|`, `&` and `-` are union, intersection and difference, and a range-for
// visits the cards from the lowest up.
template <class RankOrder, class SuitOrder>
class CardCollection : public detail::CardCollectionBase {
  using Set = CardCollection;

public:
  using Card = core::Card<RankOrder, SuitOrder>;

  using CardCollectionBase::CardCollectionBase;
  constexpr CardCollection(Card card) : CardCollectionBase(Mask{1} << card.getId()) {}
  constexpr CardCollection(std::initializer_list<Card> cards) {
    for (const Card card : cards) add(card);
  }
  template <unsigned N>
  constexpr CardCollection(const StaticVector<Card, N>& cards) {
    for (const Card card : cards) add(card);
  }

  static constexpr Set deck() { return Set(DeckMask); }
  static constexpr Set ofSuit(unsigned suit) { return Set(EachRank << suit); }
  // The cards of `rank` whose suits are set in `suits`, bit 0 for the lowest suit.
  static constexpr Set ofRank(unsigned rank, Mask suits = RankMask) {
    return Set(suits << rank * SuitCount);
  }

  friend constexpr Set operator|(Set a, Set b) { return Set(a.mask_ | b.mask_); }
  friend constexpr Set operator&(Set a, Set b) { return Set(a.mask_ & b.mask_); }
  friend constexpr Set operator-(Set a, Set b) { return Set(a.mask_ & ~b.mask_); }
  constexpr Set& operator|=(Set other) { return *this = *this | other; }
  constexpr Set& operator&=(Set other) { return *this = *this & other; }
  constexpr Set& operator-=(Set other) { return *this = *this - other; }
  constexpr void add(Card card) { *this |= card; }
  constexpr void remove(Card card) { *this -= card; }

  constexpr bool contains(Set cards) const { return (cards - *this).empty(); }
  constexpr bool intersects(Set cards) const { return !(cards & *this).empty(); }

  // These two need a set that is not empty.
  constexpr Card getLowest() const {
    assert(!empty());
    return Card(std::countr_zero(mask_));
  }
  constexpr Card getHighest() const {
    assert(!empty());
    return Card(std::bit_width(mask_) - 1);
  }
  // The card with `index` lower ones, which must exist.
  constexpr Card operator[](unsigned index) const { return dropLowest(index).getLowest(); }

  constexpr Set dropLowest(unsigned count = 1) const {
    Mask rest = mask_;
    while (count-- > 0) rest &= rest - 1;
    return Set(rest);
  }
  constexpr Set takeLowest(unsigned count) const { return *this - dropLowest(count); }
  constexpr Set above(Card card) const { return Set(mask_ & ~Mask{1} << card.getId()); }
  constexpr Set below(Card card) const { return Set(mask_ & ~(~Mask{0} << card.getId())); }

  // The cards held of one rank, as a set or as the suit bits of `ofRank`.
  constexpr Set getRankGroup(unsigned rank) const { return *this & ofRank(rank); }
  constexpr unsigned getSuits(unsigned rank) const { return mask_ >> rank * SuitCount & RankMask; }
  constexpr Set getLowestGroup() const { return getRankGroup(getLowest().getRank()); }

  // All four cards of every rank of which the set holds at least `count`, from 1 to 4.
  constexpr Set getRanksWith(unsigned count) const { return Set(maskOfRanksWith(count)); }
  // Every card moved one rank up; those of the highest rank fall off.
  constexpr Set raised() const { return Set(mask_ << SuitCount & DeckMask); }

  constexpr auto begin() const { return detail::CardWalk<Set, &Set::getLowest>(*this); }
  constexpr std::default_sentinel_t end() const { return {}; }
  constexpr auto descending() const { return detail::CardWalk<Set, &Set::getHighest>(*this); }
  // The rank groups that are not empty, from the lowest up.
  constexpr auto byRank() const { return detail::CardWalk<Set, &Set::getLowestGroup>(*this); }
};

}  // namespace core

// The cards from the lowest up. Throws `std::out_of_range` if there are more than `N`.
template <unsigned N = core::HandSize, class RankOrder, class SuitOrder>
auto getCards(core::CardCollection<RankOrder, SuitOrder> cards) {
  StaticVector<core::Card<RankOrder, SuitOrder>, N> list;
  for (const auto card : cards) list.push_back(card);
  return list;
}

}  // namespace engine_mrvk
