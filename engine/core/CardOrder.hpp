#pragma once

#include <array>
#include <stdexcept>

namespace engine_mrvk::core {

// How strong each rank or suit is. An index is a place in the natural listing (A, 2, 3, ... K), an
// order is a strength, 0 the weakest; `Orders` gives the order of each index.
template <unsigned N, unsigned... Orders>
struct CardOrder {
  static_assert(sizeof...(Orders) == N);
  static constexpr unsigned Count = N;

  static constexpr unsigned convertToOrder(unsigned index) {
    return std::array{Orders...}.at(index);
  }

  // Throws `std::out_of_range` for an order that no index has.
  static constexpr unsigned convertFromOrder(unsigned order) {
    for (unsigned index = Count; index-- > 0;) {
      if (convertToOrder(index) == order) return index;
    }
    throw std::out_of_range("order must be in range [0, Count)");
  }
};

// Three lowest, then up to the ace, the two highest; spade, club, diamond, heart.
using TwoHighRankOrder = CardOrder<13, 11, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10>;
using HeartHighSuitOrder = CardOrder<4, 0, 1, 2, 3>;

}  // namespace engine_mrvk::core
