#include "engine/core/StateListenerList.hpp"

#include "engine/core/ControllerManager.hpp"

namespace engine_mrvk::core {

const detail::StateListenerBase& StateListenerList::addListener(
    std::unique_ptr<detail::StateListenerBase> listener, int priority) {
  ControllerManager::getInstance().getEventDispatcher()->addListener(listener.get(), priority);
  return *listeners_.emplace_back(std::move(listener));
}

void StateListenerList::clear() {
  // A callback may hold the last reference to this list's owner, so the list is let go of first.
  auto listeners = std::move(listeners_);
  while (!listeners.empty()) listeners.pop_back();
}

}  // namespace engine_mrvk::core
