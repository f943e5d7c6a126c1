#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace mcts_mrvk {

// For a strategy that wants to explain itself. The present ones are silent.
using Logger = std::function<void(const std::string&)>;

// One Monte-Carlo search over one fully known position.
template <class Node, class Selection, class Backpropagation, class FinalSelection>
class Tree {
public:
  using State = typename Node::State;
  using Action = typename Node::Action;

  // Iterations between two looks at the clock.
  static constexpr unsigned BatchSize = 30;

  Tree(unsigned iterationLimit, std::chrono::milliseconds budget, Selection selection,
       Backpropagation backpropagation, FinalSelection finalSelection)
      : iterationLimit_(iterationLimit),
        budget_(budget),
        selection_(std::move(selection)),
        backpropagation_(std::move(backpropagation)),
        finalSelection_(std::move(finalSelection)) {}

  // Grows whole batches, at least one, until either limit is reached, and returns the best move.
  // The root must not be terminal.
  Action computeAction(Node root, const Logger& /*logger*/ = {}) const {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    unsigned long long iterations = 0;
    do {
      for (unsigned i = 0; i < BatchSize; ++i) fourSteps(root);
      iterations += BatchSize;
    } while (iterations < iterationLimit_ && Clock::now() - start <= budget_);
    return finalSelection_.select(root)->getAction();
  }

  // One iteration: select, expand, simulate, backpropagate.
  void fourSteps(Node& root) const {
    Node* node = &select(root);
    if (!node->isTerminal()) node = node->expand();
    backpropagation_.update(*node, simulate(*node));
  }

  // Where the best line leaves the tree. A terminal node is never expanded, so the walk ends there.
  Node& select(Node& root) const {
    Node* node = &root;
    while (node->isExpanded()) node = selection_.select(*node);
    return *node;
  }

  // The end of a game played on at random.
  State simulate(const Node& node) const {
    State state = node.getState();
    while (!state.isTerminal()) state.applyRandomAction();
    return state;
  }

private:
  unsigned iterationLimit_;
  std::chrono::milliseconds budget_;
  Selection selection_;
  Backpropagation backpropagation_;
  FinalSelection finalSelection_;
};

}  // namespace mcts_mrvk
