#pragma once

#include <map>
#include <string>

#include "engine/core/Seats.hpp"
#include "engine/core/StateEventBase.hpp"
#include "engine/mcts/Protocols.hpp"

namespace engine_mrvk::core {

// A four-seat game that can be searched, tells what happens in it, and can be saved.
template <class Action>
class StateProtocol : public mcts_mrvk::StateProtocol<Action> {
public:
  unsigned getPlayerCount() const final { return SeatCount; }

  using mcts_mrvk::StateProtocol<Action>::applyAction;
  virtual void applyAction(const Action& action, EventVector& events) = 0;

  // Either is null when there is nothing to announce.
  virtual EventPtr newGameEvent() const = 0;
  virtual EventPtr nextTurnEvent() const = 0;

  virtual std::map<std::string, std::string> save() const = 0;
  // After false the state is half read and must be discarded.
  virtual bool load(const std::map<std::string, std::string>& map) = 0;

  bool operator==(const StateProtocol&) const = default;
};

template <class State>
class StateBuilderProtocol {
public:
  virtual ~StateBuilderProtocol() = default;
  virtual State build() const = 0;
};

}  // namespace engine_mrvk::core
