#pragma once

#include <cmath>

namespace mcts_mrvk::selection {

// Picks one child of a node.
template <class Node>
class SelectionStrategy {
public:
  virtual ~SelectionStrategy() = default;
  virtual Node* select(Node& node) const = 0;
};

// While searching: an untried move if there is one, else the child with the best average plus a
// bonus for having been tried little.
template <class Node>
class UpperConfidenceBound final : public SelectionStrategy<Node> {
public:
  explicit UpperConfidenceBound(float exploration) : exploration_(exploration) {}

  Node* select(Node& node) const override {
    if (!node.isExpanded()) return node.expand();
    const float logVisits = std::log(static_cast<float>(node.getVisitCount()));
    return node.selectBestChild([&](const Node& child) {
      const float inverse = 1 / static_cast<float>(child.getVisitCount());
      return child.getReward() * inverse + exploration_ * std::sqrt(logVisits * inverse);
    });
  }

private:
  float exploration_;
};

// When the search is over: the child with the best average.
template <class Node>
class SelectMaxChild final : public SelectionStrategy<Node> {
public:
  Node* select(Node& node) const override {
    return node.selectBestChild([](const Node& child) { return child.getWinRate(); });
  }
};

}  // namespace mcts_mrvk::selection
