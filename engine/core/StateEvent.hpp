/*
 * Packs argument values with the listener type they are meant for, so that a queue of base
 * pointers can still make a typed `onEvent` call. The dispatcher asks `canDispatch` first, then
 * `dispatch`.
 */
#pragma once

#include "engine/core/StateEventBase.hpp"
#include "engine/core/StateListener.hpp"

namespace engine_mrvk::core {

// The event that reaches listeners of type `Listener`, and no others.
template <class Listener>
class StateEvent final : public detail::StateEventBase {
public:
  using Arguments = typename Listener::Arguments;

  explicit StateEvent(Arguments arguments) : arguments_(std::move(arguments)) {}

  const Arguments& getArguments() const { return arguments_; }

  void dispatch(detail::StateListenerBase* listener) const override {
    // The cast is unchecked and relies on that earlier answer.
    std::apply([=](const auto&... args) { static_cast<Listener*>(listener)->onEvent(args...); },
               arguments_);
  }
  bool canDispatch(const detail::StateListenerBase* listener) const override {
    // Null gives false, which makes a delivery skip the blanked entries of removed listeners.
    return dynamic_cast<const Listener*>(listener) != nullptr;
  }
  int getId() const override { return Listener::Id; }

private:
  Arguments arguments_;
};

template <class Listener, class... Args>
EventPtr generateEvent(const Args&... args) {
  return std::make_unique<StateEvent<Listener>>(typename Listener::Arguments(args...));
}

}  // namespace engine_mrvk::core
