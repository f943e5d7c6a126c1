#pragma once

#include "engine/core/CardCollection.hpp"
#include "engine/core/Seats.hpp"

// The vocabulary of the game of thirteen.
namespace engine_mrvk::thirteen {

using Card = core::Card<core::TwoHighRankOrder, core::HeartHighSuitOrder>;
using CardRank = core::CardRank<core::TwoHighRankOrder>;
using CardSuit = core::CardSuit<core::HeartHighSuitOrder>;
using CardCollection = core::CardCollection<core::TwoHighRankOrder, core::HeartHighSuitOrder>;
using CardList = StaticVector<Card, core::HandSize>;

using core::DeckSize;
using core::Hands;
using core::HandSize;
using core::NoPlayer;
using core::seatAfter;
using core::SeatCount;
using core::Seats;
using core::SeatsBackwards;
using core::TotalPoints;

struct Rank {
  enum : unsigned { Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace, Two };
};

struct Suit {
  enum : unsigned { Spade, Club, Diamond, Heart };
};

inline constexpr Card ThreeOfSpades(Rank::Three, Suit::Spade);
inline constexpr CardCollection Threes = CardCollection::ofRank(Rank::Three);
inline constexpr CardCollection Twos = CardCollection::ofRank(Rank::Two);
inline constexpr CardCollection BlackCards =
    CardCollection::ofSuit(Suit::Spade) | CardCollection::ofSuit(Suit::Club);

// Sizes of combinations, in cards.
inline constexpr unsigned ShortestSequence = 3;
inline constexpr unsigned ThreePairs = 6;
inline constexpr unsigned FourPairs = 8;

// Of whole `ranks`, those that top a run of `length` consecutive ones. Twos are in no run.
constexpr CardCollection getRunTops(CardCollection ranks, unsigned length) {
  CardCollection tops = ranks - Twos;
  for (unsigned reached = 1; reached < length; ++reached) tops &= tops.raised();
  return tops;
}

}  // namespace engine_mrvk::thirteen
