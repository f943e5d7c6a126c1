#pragma once

#include <vector>

#include "engine/thirteen/Evaluator.hpp"

namespace engine_mrvk::thirteen {

namespace detail {
std::vector<CardCollection> findFragments(CardCollection hand);
}

// The strong cards of a hand, which cost extra when a game ends with them unplayed.
template <class Points>
class Fragmentor {
public:
  // Each two by itself, then the fours of a kind, then runs of four pairs and of three.
  static std::vector<CardCollection> find(CardCollection hand) {
    return detail::findFragments(hand);
  }

  // Their price. A four of a kind breaks a run of pairs, and a run counts once however long it is.
  static constexpr long long evaluate(CardCollection hand) {
    long long sum = Evaluator<Points>::evaluateTwos(hand);
    const CardCollection fours = hand.getRanksWith(4) - Twos;
    for ([[maybe_unused]] const CardCollection four : fours.byRank()) sum += Points::FourOfAKind;

    // The third rank of each run tops three pairs while the rank below it does not.
    const CardCollection tops = getRunTops(hand.getRanksWith(2) - fours, ThreePairs / 2);
    for (const CardCollection third : (tops - tops.raised()).byRank()) {
      sum += tops.intersects(third.raised()) ? Points::FourPairs : Points::ThreePairs;
    }
    return sum;
  }
};

}  // namespace engine_mrvk::thirteen
