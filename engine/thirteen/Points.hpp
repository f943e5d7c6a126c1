#pragma once

#include <array>

#include "engine/thirteen/Enums.hpp"

// The price lists of the three point modes.
namespace engine_mrvk::thirteen::points {

using RankingPoints = std::array<long long, PlayerRankingCount>;

struct RankingPrice {
  PlayerRanking ranking;
  long long points;
};

// The points of every ranking, each written beside its ranking. The compiler refuses a list that
// leaves one out (it would reach here as a default entry, in the wrong place) or mixes their order.
consteval RankingPoints byRanking(const RankingPrice (&prices)[PlayerRankingCount]) {
  RankingPoints points{};
  for (unsigned place = 0; place < PlayerRankingCount; ++place) {
    if (static_cast<unsigned>(prices[place].ranking) != place) {
      throw "each ranking needs its price, in the order of the rankings";
    }
    points[place] = prices[place].points;
  }
  return points;
}

struct ScorePoints {
  static constexpr std::array<long long, 4> TwoBySuit{1, 2, 3, 4};
  static constexpr long long ThreePairs = 4;
  static constexpr long long FourOfAKind = 7;
  static constexpr long long FourPairs = 11;

  // Whether places earn points and a loser is frozen for a fee; if not, cards alone are counted.
  static constexpr bool RewardsRanking = true;
  static constexpr long long FreezeFee = 6;
  // Going out first beside a frozen seat earns no place points.
  static constexpr RankingPoints ByRanking = byRanking({
      {PlayerRanking::None, 0},
      {PlayerRanking::First, 3},
      {PlayerRanking::Second, 2},
      {PlayerRanking::Third, 1},
      {PlayerRanking::Last, 0},
      {PlayerRanking::InstantWinner, 6},
      {PlayerRanking::InstantLoser, 0},
      {PlayerRanking::FirstWithFrozen, 0},
      {PlayerRanking::Frozen, 0},
      {PlayerRanking::Compensating, 0},
  });
};

struct CasinoPoints {
  static constexpr std::array<long long, 4> TwoBySuit{1, 1, 2, 2};
  static constexpr long long ThreePairs = 2;
  static constexpr long long FourOfAKind = 4;
  static constexpr long long FourPairs = 6;

  static constexpr bool RewardsRanking = true;
  static constexpr long long FreezeFee = 4;
  static constexpr RankingPoints ByRanking = byRanking({
      {PlayerRanking::None, 0},
      {PlayerRanking::First, 2},
      {PlayerRanking::Second, 1},
      {PlayerRanking::Third, -1},
      {PlayerRanking::Last, -2},
      {PlayerRanking::InstantWinner, 3},
      {PlayerRanking::InstantLoser, -1},
      {PlayerRanking::FirstWithFrozen, 0},
      {PlayerRanking::Frozen, 0},
      {PlayerRanking::Compensating, 0},
  });
};

// The mode that the game table plays.
struct CountCardPoints {
  static constexpr auto TwoBySuit = ScorePoints::TwoBySuit;
  static constexpr long long ThreePairs = ScorePoints::ThreePairs;
  static constexpr long long FourOfAKind = ScorePoints::FourOfAKind;
  static constexpr long long FourPairs = ScorePoints::FourPairs;

  static constexpr bool RewardsRanking = false;
  static constexpr RankingPoints ByRanking{};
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
