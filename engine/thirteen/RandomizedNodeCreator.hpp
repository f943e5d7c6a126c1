#pragma once

#include "engine/mcts/Node.hpp"
#include "engine/thirteen/State.hpp"

namespace engine_mrvk::thirteen {

using SearchNode = mcts_mrvk::Node<State>;

// The computer does not peek. Each tree starts from a guess: the seat to move keeps its hand, and
// the cards that it cannot see are dealt anew to the others, as many to each as it really holds.
class RandomizedNodeCreator final : public mcts_mrvk::NodeCreator<SearchNode> {
public:
  SearchNode createNode(const State& state) const override;
};

}  // namespace engine_mrvk::thirteen
