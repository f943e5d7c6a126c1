#pragma once

#include <memory>
#include <vector>

namespace engine_mrvk::core {

namespace detail {

class StateListenerBase;

// Something that happened in a game, with its own copy of all that its listeners are told.
class StateEventBase {
public:
  virtual ~StateEventBase() = default;

  // Needs a listener for which `canDispatch` holds.
  virtual void dispatch(detail::StateListenerBase* listener) const = 0;
  virtual bool canDispatch(const detail::StateListenerBase* listener) const = 0;
  virtual int getId() const = 0;
};

}  // namespace detail

using EventPtr = std::unique_ptr<detail::StateEventBase>;
using EventVector = std::vector<EventPtr>;

}  // namespace engine_mrvk::core
