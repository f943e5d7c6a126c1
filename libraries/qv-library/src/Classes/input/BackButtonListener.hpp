#pragma once

#include <functional>

#include "platform/stage/scene/Subscription.hpp"

namespace qv {
namespace detail {

// Calls `onBack` when the Back key is released while `node` runs and is not paused, and keeps the
// key from everything behind it.
stage::Subscription listenToBack(stage::Node& node, std::function<void()> onBack);

class BackButtonListenerBase {
public:
  virtual ~BackButtonListenerBase() = default;

  virtual void onBackButtonPressed() = 0;

protected:
  void registerListener(stage::Node& node);
  void unregisterListener();

private:
  stage::Subscription listener_;
};

}  // namespace detail

// A further base for a node class `X` that handles the Back key, for all its life:
//
//   class Sheet : public Dialog, public BackButtonListener<Sheet> {
//     Sheet() : BackButtonListener(this) {}
template <class X>
class BackButtonListener : public detail::BackButtonListenerBase {
protected:
  explicit BackButtonListener(X* self) { registerListener(*self); }
};

}  // namespace qv
