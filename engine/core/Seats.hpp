#pragma once

#include <array>
#include <limits>

#include "engine/core/CardCollection.hpp"

namespace engine_mrvk::core {

inline constexpr unsigned SeatCount = 4;
inline constexpr unsigned NoPlayer = std::numeric_limits<unsigned>::max();

// For a range-for. Scores are settled and announced from the last seat to the first.
inline constexpr std::array<unsigned, SeatCount> Seats{0, 1, 2, 3};
inline constexpr std::array<unsigned, SeatCount> SeatsBackwards{3, 2, 1, 0};

constexpr unsigned seatAfter(unsigned seat, unsigned steps = 1) {
  return (seat + steps) % SeatCount;
}

// Both by seat.
using Hands = std::array<CardCollection<TwoHighRankOrder, HeartHighSuitOrder>, SeatCount>;
using TotalPoints = std::array<long long, SeatCount>;

}  // namespace engine_mrvk::core
