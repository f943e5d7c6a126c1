#pragma once

#include "engine/mcts/Protocols.hpp"

namespace mcts_mrvk::detail {

// The statistics of a node: how often the search came by, and what that was worth to the player
// whose move leads here.
class NodeBase {
public:
  virtual ~NodeBase() = default;

  virtual NodeBase* getParent() { return parent_; }
  virtual const NodeBase* getParent() const { return parent_; }
  virtual const ActionProtocol& getAction() const = 0;
  virtual const StateProtocolBase& getState() const = 0;

  // Whether every move has its child.
  virtual bool isExpanded() const = 0;
  // Adds and returns the child of one more move, in random order. Needs an untried move.
  virtual NodeBase* expand() = 0;
  virtual unsigned getChildrenCount() const = 0;
  virtual NodeBase* getChild(unsigned index) = 0;
  virtual const NodeBase* getChild(unsigned index) const = 0;

  bool isRoot() const { return parent_ == nullptr; }
  bool isTerminal() const { return getState().isTerminal(); }
  unsigned getPlayerIndex() const { return playerIndex_; }

  float getReward() const { return reward_; }
  void addReward(float reward) { reward_ += reward; }
  unsigned getVisitCount() const { return visitCount_; }
  void increaseVisitCount() { ++visitCount_; }
  float getWinRate() const {
    return visitCount_ == 0 ? 0 : reward_ / static_cast<float>(visitCount_);
  }

protected:
  NodeBase(NodeBase* parent, unsigned playerIndex) : parent_(parent), playerIndex_(playerIndex) {}

private:
  NodeBase* parent_;
  unsigned playerIndex_;
  unsigned visitCount_ = 0;
  float reward_ = 0;
};

}  // namespace mcts_mrvk::detail
