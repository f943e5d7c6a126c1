#pragma once

#include <array>

#include "engine/thirteen/Enums.hpp"

// The price lists of the three point modes.
namespace engine_mrvk::thirteen::points {

struct ScorePoints {
  static constexpr std::array<long long, 4> TwoBySuit{1, 2, 3, 4};
  static constexpr long long ThreePairs = 4;
  static constexpr long long FourOfAKind = 7;
  static constexpr long long FourPairs = 11;

  // Whether places earn points and a loser is frozen for a fee; if not, cards alone are counted.
  static constexpr bool RewardsRanking = true;
  static constexpr long long FreezeFee = 6;
  static constexpr std::array<long long, PlayerRankingCount> ByRanking{0, 3, 2, 1, 0, 6, 0};
};

struct CasinoPoints {
  static constexpr std::array<long long, 4> TwoBySuit{1, 1, 2, 2};
  static constexpr long long ThreePairs = 2;
  static constexpr long long FourOfAKind = 4;
  static constexpr long long FourPairs = 6;

  static constexpr bool RewardsRanking = true;
  static constexpr long long FreezeFee = 4;
  static constexpr std::array<long long, PlayerRankingCount> ByRanking{0, 2, 1, -1, -2, 3, -1};
};

// The mode that the game table plays.
struct CountCardPoints {
  static constexpr auto TwoBySuit = ScorePoints::TwoBySuit;
  static constexpr long long ThreePairs = ScorePoints::ThreePairs;
  static constexpr long long FourOfAKind = ScorePoints::FourOfAKind;
  static constexpr long long FourPairs = ScorePoints::FourPairs;

  static constexpr bool RewardsRanking = false;
  static constexpr std::array<long long, PlayerRankingCount> ByRanking{};
};

template <class Points>
constexpr long long forRanking(PlayerRanking ranking) {
  return Points::ByRanking[static_cast<unsigned>(ranking)];
}

// Calls `use` with the points class of `mode`: `visit(mode, []<class Points>(Points) { ... })`.
constexpr decltype(auto) visit(PointMode mode, auto&& use) {
  switch (mode) {
    case PointMode::Score: return use(ScorePoints());
    case PointMode::Casino: return use(CasinoPoints());
    default: return use(CountCardPoints());
  }
}

}  // namespace engine_mrvk::thirteen::points
