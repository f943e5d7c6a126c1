#pragma once

#include <memory>
#include <optional>

#include "engine/core/StateCommandProtocol.hpp"
#include "engine/mcts/Protocols.hpp"

namespace engine_mrvk::core {

namespace detail {

// One step of the history. It owns the next step and knows the one before.
class StateLeafBase : public std::enable_shared_from_this<StateLeafBase> {
public:
  virtual ~StateLeafBase();

  virtual bool hasState() const = 0;
  virtual const mcts_mrvk::detail::StateProtocolBase* getState() const = 0;

  const std::weak_ptr<StateLeafBase>& undo() const { return parent_; }
  const std::shared_ptr<StateLeafBase>& redo() const { return child_; }
  bool canUndo() const { return !parent_.expired(); }
  bool canRedo() const { return child_ != nullptr; }

protected:
  // Releases whatever followed this leaf before.
  void setChild(std::shared_ptr<StateLeafBase> child);

private:
  std::weak_ptr<StateLeafBase> parent_;
  std::shared_ptr<StateLeafBase> child_;
};

}  // namespace detail

template <class State>
class StateLeaf final : public detail::StateLeafBase {
public:
  static std::shared_ptr<StateLeaf> create() { return std::shared_ptr<StateLeaf>(new StateLeaf); }
  static std::shared_ptr<StateLeaf> create(const State& state) {
    auto leaf = create();
    leaf->state_ = state;
    return leaf;
  }

  bool hasState() const override { return state_.has_value(); }
  const State* getState() const override { return state_ ? &*state_ : nullptr; }
  State* getState() { return state_ ? &*state_ : nullptr; }

  // The command's result becomes this leaf's child.
  void processCommand(const StateCommandProtocol<State>& command, EventVector& events) {
    setChild(create(command.process(getState(), events)));
  }

private:
  StateLeaf() = default;

  std::optional<State> state_;
};

}  // namespace engine_mrvk::core
