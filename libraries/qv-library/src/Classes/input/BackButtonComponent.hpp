#pragma once

#include <functional>

#include "libraries/qv-library/src/Classes/input/BackButtonListener.hpp"
#include "platform/stage/scene/Component.hpp"

namespace qv {

// Gives any node a handler for the Back key, for as long as it is attached.
class BackButtonComponent : public stage::Component {
public:
  static BackButtonComponent* create(std::function<void()> callback) {
    return stage::make<BackButtonComponent>(std::move(callback));
  }
  explicit BackButtonComponent(std::function<void()> callback) : callback_(std::move(callback)) {}

  void onAdd() override { listener_ = detail::listenToBack(*getOwner(), callback_); }
  void onRemove() override { listener_.reset(); }

private:
  std::function<void()> callback_;
  stage::Subscription listener_;
};

}  // namespace qv
