#pragma once

#include <memory>

#include "engine/core/StateLeaf.hpp"

namespace engine_mrvk::core {

namespace detail {

// The history of a series: a chain of leaves from a root without a state, and a current leaf on it.
// Undo and redo only move along the chain; no command is ever run backwards.
class StateTreeBase {
public:
  virtual ~StateTreeBase() = default;

  virtual StateLeafBase* getCurrentLeaf() { return current_.lock().get(); }
  virtual const StateLeafBase* getCurrentLeaf() const { return current_.lock().get(); }

  bool hasState() const { return getCurrentLeaf()->hasState(); }
  bool canUndo() const { return getCurrentLeaf()->canUndo(); }
  bool canRedo() const { return getCurrentLeaf()->canRedo(); }

  // Both return whether the current leaf has moved.
  bool undo() { return moveTo(getCurrentLeaf()->undo()); }
  bool redo() { return moveTo(getCurrentLeaf()->redo()); }

protected:
  explicit StateTreeBase(std::shared_ptr<StateLeafBase> root)
      : root_(std::move(root)), current_(root_) {}

private:
  bool moveTo(const std::weak_ptr<StateLeafBase>& leaf) {
    if (leaf.expired()) return false;
    current_ = leaf;
    return true;
  }

  std::shared_ptr<StateLeafBase> root_;
  std::weak_ptr<StateLeafBase> current_;
};

}  // namespace detail

template <class State>
class StateTree final : public detail::StateTreeBase {
public:
  using Leaf = StateLeaf<State>;

  static std::unique_ptr<StateTree> create() { return std::unique_ptr<StateTree>(new StateTree); }

  Leaf* getCurrentLeaf() override { return static_cast<Leaf*>(StateTreeBase::getCurrentLeaf()); }
  const Leaf* getCurrentLeaf() const override {
    return static_cast<const Leaf*>(StateTreeBase::getCurrentLeaf());
  }

  // Makes the command's result the current state, in place of all that could have been redone.
  EventVector processCommand(const StateCommandProtocol<State>& command) {
    EventVector events;
    getCurrentLeaf()->processCommand(command, events);
    redo();
    return events;
  }

private:
  StateTree() : StateTreeBase(Leaf::create()) {}
};

}  // namespace engine_mrvk::core
