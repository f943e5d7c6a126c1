#pragma once

#include <iosfwd>
#include <vector>

// All that the search knows of a game. It is a template over the game's own types, so a `final`
// state pays for no virtual call.
namespace mcts_mrvk {

class ActionProtocol {
public:
  virtual ~ActionProtocol() = default;
  virtual void dump(std::ostream& out) const = 0;

  bool operator==(const ActionProtocol&) const = default;
};

namespace detail {

class StateProtocolBase {
public:
  virtual ~StateProtocolBase() = default;

  virtual bool isTerminal() const = 0;
  virtual unsigned getLastPlayerIndex() const = 0;
  virtual unsigned getNextPlayerIndex() const = 0;
  virtual unsigned getPlayerCount() const = 0;
  // What a terminal state is worth to `player`.
  virtual float getReward(unsigned player) const = 0;
  // One of `getActions`, each as likely as any other.
  virtual void applyRandomAction() = 0;

  bool operator==(const StateProtocolBase&) const = default;
};

}  // namespace detail

template <class ActionType>
class StateProtocol : public detail::StateProtocolBase {
public:
  using Action = ActionType;

  virtual Action getLastAction() const = 0;
  virtual void applyAction(const Action& action) = 0;
  // The moves of the next player: at least one, unless the state is terminal.
  virtual std::vector<Action> getActions() const = 0;

  bool operator==(const StateProtocol&) const = default;
};

}  // namespace mcts_mrvk
