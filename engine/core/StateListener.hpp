#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

namespace engine_mrvk::core {

class EventDispatcher;

namespace detail {

// A listener leaves its dispatcher when it is destroyed, so no table ever points at a dead one.
class StateListenerBase {
public:
  StateListenerBase() = default;
  StateListenerBase(const StateListenerBase&) = delete;
  StateListenerBase& operator=(const StateListenerBase&) = delete;
  virtual ~StateListenerBase();

  virtual int getId() const = 0;

private:
  friend EventDispatcher;
  EventDispatcher* dispatcher_ = nullptr;
};

}  // namespace detail

// The listener for event number `N`, whose callback takes `Args`. Its type also names the event.
template <int N, class... Args>
class StateListener final : public detail::StateListenerBase {
public:
  static constexpr int Id = N;
  using CallbackType = std::function<void(Args...)>;
  using Arguments = std::tuple<std::decay_t<Args>...>;

  explicit StateListener(CallbackType callback)
      : callback_(std::make_shared<CallbackType>(std::move(callback))) {}

  int getId() const override { return Id; }

  void onEvent(Args... args) {
    const auto callback = callback_;  // It may destroy this listener, and must outlive its call.
    (*callback)(args...);
  }

private:
  std::shared_ptr<CallbackType> callback_;
};

template <class Listener>
std::unique_ptr<Listener> make_state_listener(typename Listener::CallbackType callback) {
  return std::make_unique<Listener>(std::move(callback));
}

}  // namespace engine_mrvk::core
