#pragma once

// Saved games hold these as numbers: never reorder them.
namespace engine_mrvk::thirteen {

enum class PointMode : unsigned { Score, Casino, CountCard };

// The first seat out ends the game, so nobody is ever ranked second or third.
enum class PlayerRanking : int {
  None,  // Still playing.
  First,
  Second,
  Third,
  Last,
  InstantWinner,
  InstantLoser,
  FirstWithFrozen,  // First out while somebody was frozen.
  Frozen,           // Never played a card.
  Compensating,     // Pays for all the frozen seats, and leads the next game.
};
inline constexpr unsigned PlayerRankingCount =
    static_cast<unsigned>(PlayerRanking::Compensating) + 1;

enum class InstantWin : int {
  None,
  FourThrees,            // In the first game of a series only.
  ThreeSequentialPairs,  // Likewise: 3-3-4-4-5-5 with the three of spades.
  Dragon,
  SixPairs,
  FiveSequentialPairs,
  SixSequentialPairs,
  FourTriples,
  TwoFoaks,
  FourTwos,
  SameColors,
};

}  // namespace engine_mrvk::thirteen
