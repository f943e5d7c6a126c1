#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <iterator>

#include "engine/core/Card.hpp"

namespace engine_mrvk::core::detail {

// The word behind a set of cards: bit n stands for the card with id n, so each rank is one hex
// digit. Sets compare as numbers, which for equal sizes is by their highest cards.
class CardCollectionBase {
public:
  using Mask = std::uint64_t;

  constexpr CardCollectionBase() = default;
  // Bits above 51 must be clear.
  constexpr explicit CardCollectionBase(Mask mask) : mask_(mask) {}

  constexpr Mask getMask() const { return mask_; }
  constexpr bool empty() const { return mask_ == 0; }
  // By the ranks' counts, since the baseline instruction set has no popcount and `std::popcount`
  // would be a call into the runtime library: moves are counted at every step of a playout.
  constexpr unsigned size() const {
    const Mask counts = countsByRank();
    const Mask byteCounts = (counts + (counts >> SuitCount)) & EachByte * 0x0F;
    // The product's top byte is the sum of all of them.
    return static_cast<unsigned>(byteCounts * EachByte >> (sizeof(Mask) - 1) * 8);
  }
  constexpr auto operator<=>(const CardCollectionBase&) const = default;

protected:
  static constexpr Mask DeckMask = (Mask{1} << DeckSize) - 1;
  static constexpr Mask RankMask = 0xF;
  static constexpr Mask EachRank = DeckMask / RankMask;  // 0x111...1
  static constexpr Mask EachByte = ~Mask{0} / 0xFF;      // 0x0101...01

  // Counts all thirteen ranks at once: each digit becomes its number of set bits.
  constexpr Mask countsByRank() const {
    const Mask twos = mask_ - (mask_ >> 1 & EachRank * 0b0101);
    return (twos & EachRank * 0b0011) + (twos >> 2 & EachRank * 0b0011);
  }
  // Adding 8 - `count` to a rank's count carries into the digit's top bit exactly where there are
  // enough.
  constexpr Mask maskOfRanksWith(unsigned count) const {
    return ((countsByRank() + EachRank * (8 - count)) >> 3 & EachRank) * RankMask;
  }

  Mask mask_ = 0;
};

// Walks a set by taking its `Front` away again and again. It is its own iterator.
template <class Set, auto Front>
class CardWalk {
public:
  constexpr explicit CardWalk(Set cards) : rest_(cards) {}

  constexpr CardWalk begin() const { return *this; }
  constexpr std::default_sentinel_t end() const { return {}; }

  constexpr auto operator*() const { return (rest_.*Front)(); }
  constexpr CardWalk& operator++() {
    rest_ -= **this;
    return *this;
  }
  constexpr bool operator==(std::default_sentinel_t) const { return rest_.empty(); }

private:
  Set rest_;
};

}  // namespace engine_mrvk::core::detail
