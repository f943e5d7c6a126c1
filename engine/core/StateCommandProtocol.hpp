#pragma once

#include "engine/core/StateEventBase.hpp"

namespace engine_mrvk::core {

namespace detail {

class StateCommandProtocolBase {
public:
  virtual ~StateCommandProtocolBase() = default;
};

}  // namespace detail

// One change of a game. `previous` is null before the first state.
template <class State>
class StateCommandProtocol : public detail::StateCommandProtocolBase {
public:
  // Returns the next state and appends what happened to `events`.
  virtual State process(const State* previous, EventVector& events) const = 0;
  virtual bool canProcess(const State* previous) const = 0;
  // True if the rules would turn the command down and leave the state as it is.
  virtual bool isRefused(const State* /*previous*/) const { return false; }
};

}  // namespace engine_mrvk::core
