#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace mcts_mrvk {

namespace normalizer {

// Squeezes any number into (0, 1), with 0 at one half, without the cost of an exponential.
struct ApproxSigmoid {
  float operator()(float x) const { return (x / (std::abs(x) + 1) + 1) * 0.5f; }
};

}  // namespace normalizer

namespace backpropagation {

// Credits the end of a playout to `node` and all above it.
template <class Node, class Normalizer>
class BackpropagationStrategy {
public:
  virtual ~BackpropagationStrategy() = default;
  virtual void update(Node& node, const typename Node::State& finalState) const = 0;
};

// What a state at the end of a playout is worth to a player: the state's own measure.
struct StateReward {
  float operator()(const auto& state, unsigned player) const { return state.getReward(player); }
};

// A move is worth its player's reward plus the lowest reward among the others. It is a sum, not the
// difference that the name suggests, and the opponents' style of play comes from it.
template <class Node, class Normalizer, class Reward = StateReward>
class MaximizeRewardDifference final : public BackpropagationStrategy<Node, Normalizer> {
public:
  void update(Node& node, const typename Node::State& finalState) const override {
    float lowest = std::numeric_limits<float>::max();
    float secondLowest = lowest;
    for (unsigned player = 0; player < finalState.getPlayerCount(); ++player) {
      const float reward = Reward()(finalState, player);
      secondLowest = std::min(secondLowest, std::max(lowest, reward));
      lowest = std::min(lowest, reward);
    }

    Node* step = &node;
    for (; !step->isRoot(); step = step->getParent()) {
      const float reward = Reward()(finalState, step->getPlayerIndex());
      const float lowestOfOthers = reward == lowest ? secondLowest : lowest;
      step->addReward(Normalizer()(reward + lowestOfOthers));
      step->increaseVisitCount();
    }
    step->increaseVisitCount();
  }
};

}  // namespace backpropagation
}  // namespace mcts_mrvk
