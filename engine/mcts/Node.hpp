#pragma once

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/Random.hpp"
#include "engine/mcts/NodeBase.hpp"

namespace mcts_mrvk {

// A position in the search tree. It holds its state and its children by value. Children point at
// their parent, so a node must stay where it is from its first expansion on.
template <class StateType>
class Node final : public detail::NodeBase {
public:
  using State = StateType;
  using Action = typename State::Action;

  static Node createNode(Node* parent, unsigned player, const Action& action, const State& state) {
    return Node(parent, player, action, state);
  }
  static Node createRootNode(unsigned player, const Action& action, const State& state) {
    return createNode(nullptr, player, action, state);
  }

  Node(Node&&) noexcept = default;

  Node* getParent() override { return static_cast<Node*>(NodeBase::getParent()); }
  const Node* getParent() const override { return static_cast<const Node*>(NodeBase::getParent()); }
  const Action& getAction() const override { return action_; }
  const State& getState() const override { return state_; }

  unsigned getChildrenCount() const override { return static_cast<unsigned>(children_.size()); }
  Node* getChild(unsigned index) override { return &children_.at(index); }
  const Node* getChild(unsigned index) const override { return &children_.at(index); }

  bool isExpanded() const override { return !moves_.empty() && children_.size() == moves_.size(); }

  Node* expand() override {
    if (moves_.empty()) {
      moves_ = state_.getActions();
      std::ranges::shuffle(moves_, engine_mrvk::ThreadRandom::get().moveOrder);
      children_.reserve(moves_.size());  // So that no child ever moves.
    }
    const Action& move = moves_.at(children_.size());
    Node& child =
        children_.emplace_back(createNode(this, state_.getNextPlayerIndex(), move, state_));
    child.state_.applyAction(move);
    return &child;
  }

  // The first child with the highest `value`; null if there are no children.
  template <class Value>
  const Node* selectBestChild(Value value) const {
    const Node* best = nullptr;
    float bestValue = std::numeric_limits<float>::lowest();
    for (const Node& child : children_) {
      if (const float childValue = value(child); childValue > bestValue) {
        best = &child;
        bestValue = childValue;
      }
    }
    return best;
  }
  template <class Value>
  Node* selectBestChild(Value value) {
    return const_cast<Node*>(std::as_const(*this).selectBestChild(value));
  }

private:
  Node(Node* parent, unsigned player, const Action& action, const State& state)
      : NodeBase(parent, player), action_(action), state_(state) {}

  Action action_;
  State state_;
  std::vector<Action> moves_;
  std::vector<Node> children_;
};

// Makes the root of a tree. A game with hidden information guesses it here.
template <class Node>
class NodeCreator {
public:
  virtual ~NodeCreator() = default;
  virtual Node createNode(const typename Node::State& state) const = 0;
};

}  // namespace mcts_mrvk
