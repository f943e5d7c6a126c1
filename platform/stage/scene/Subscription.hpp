#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/stage/core/Counted.hpp"

namespace stage {

class Node;

// What timers and listeners have in common: they can be switched off, and one that has an owner is
// silent while that node is paused and after it is gone.
class Subscriber {
public:
  explicit Subscriber(Node* owner);
  virtual ~Subscriber() = default;

  Node* owner() const { return owner_.get(); }
  bool isActive() const;

private:
  friend class Subscription;

  Weak<Node> owner_;
  bool hasOwner_;
  bool enabled_ = true;
};

// The handle of a timer or a listener, which ends when the handle is reset, replaced or destroyed.
// That is safe at any time, also from inside its own callback and after the director's end.
class [[nodiscard]] Subscription {
public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<Subscriber> subscriber)
      : subscriber_(std::move(subscriber)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription other) noexcept {
    subscriber_.swap(other.subscriber_);
    return *this;
  }
  ~Subscription() { setEnabled(false); }

  void reset() { *this = {}; }
  explicit operator bool() const { return subscriber_ != nullptr; }

  void setEnabled(bool enabled) {
    if (subscriber_) subscriber_->enabled_ = enabled;
  }
  bool isEnabled() const { return subscriber_ && subscriber_->enabled_; }

private:
  std::shared_ptr<Subscriber> subscriber_;
};

// The subscribers of one kind, in the order in which they came. Their handles own them.
template <class T>
class SubscriberList {
public:
  template <class... Arguments>
  Subscription add(Arguments&&... arguments) {
    auto subscriber = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    subscribers_.push_back(subscriber);
    return Subscription(std::move(subscriber));
  }

  // A copy to walk while callbacks add and remove subscribers.
  std::vector<std::weak_ptr<T>> snapshot() {
    std::erase_if(subscribers_, [](const auto& subscriber) { return subscriber.expired(); });
    return subscribers_;
  }

private:
  std::vector<std::weak_ptr<T>> subscribers_;
};

}  // namespace stage
