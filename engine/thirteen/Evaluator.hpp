#pragma once

#include "engine/thirteen/Checker.hpp"
#include "engine/thirteen/Points.hpp"

namespace engine_mrvk::thirteen {

// What a combination adds to the stake of a round when it is beaten.
template <class Points>
class Evaluator {
public:
  static constexpr long long evaluate(CardCollection cards) {
    if (Checker::isTwos(cards)) return evaluateTwos(cards);
    if (!Checker::isBomb(cards)) return 0;
    switch (cards.size()) {
      case core::SuitCount: return Points::FourOfAKind;
      case ThreePairs: return Points::ThreePairs;
      case FourPairs: return Points::FourPairs;
      default: return 0;
    }
  }

  // The worth of the twos among `cards`.
  static constexpr long long evaluateTwos(CardCollection cards) {
    long long sum = 0;
    for (const Card two : cards& Twos) sum += Points::TwoBySuit[two.getSuit()];
    return sum;
  }
};

}  // namespace engine_mrvk::thirteen
