#pragma once

#include <memory>
#include <vector>

#include "engine/core/StateListener.hpp"

namespace engine_mrvk::core {

// The listeners of one object, registered with the controller manager's dispatcher until the list
// is cleared or destroyed. Either may happen inside a callback; but a listener that is added inside
// one is only kept, never registered.
class StateListenerList {
public:
  StateListenerList() = default;
  StateListenerList(const StateListenerList&) = delete;
  StateListenerList& operator=(const StateListenerList&) = delete;
  ~StateListenerList() { clear(); }

  template <class Listener>
  const detail::StateListenerBase& addListener(const typename Listener::CallbackType& callback,
                                               int priority) {
    return addListener(make_state_listener<Listener>(callback), priority);
  }
  const detail::StateListenerBase& addListener(std::unique_ptr<detail::StateListenerBase> listener,
                                               int priority);

  bool empty() const { return listeners_.empty(); }
  void clear();

private:
  std::vector<std::unique_ptr<detail::StateListenerBase>> listeners_;
};

}  // namespace engine_mrvk::core
