#pragma once

#include <string_view>
#include <vector>

#include "platform/stage/input/Events.hpp"
#include "platform/stage/scene/Subscription.hpp"

namespace stage {

// Hands touches, keys and named events to their listeners.
//
// Input goes to nodes in reverse drawing order, whether they are visible or not, and to nobody
// while the scene changes. A listener that is added during a delivery misses that event; one that
// is removed hears no more of it.
class EventDispatcher {
public:
  Subscription listenToTouches(Node& owner, TouchHandlers handlers);
  Subscription listenToKeys(Node& owner, KeyHandlers handlers);

  // Named events go by ascending priority, then in the order of listening. Nodes listen at 0.
  Subscription listen(std::string_view name, NamedEventHandler handler, int priority = 0);
  Subscription listen(std::string_view name, Node& owner, NamedEventHandler handler);
  void dispatch(std::string_view name, const void* userData = nullptr);

  // Input, from the window or from a test. Without a touch that began, the others do nothing.
  void beginTouch(Vec2 location);
  void moveTouch(Vec2 location);
  void endTouch(Vec2 location);
  void cancelTouch();
  void pressKey(Key key);
  void releaseKey(Key key);
  void typeText(std::string_view utf8);

private:
  template <class Handlers>
  struct InputListener;
  using TouchListener = InputListener<TouchHandlers>;
  using KeyListener = InputListener<KeyHandlers>;
  struct NamedListener;

  template <class Handler, class Argument>
  void sendToKeyListeners(Handler KeyHandlers::*handler, Argument argument);
  void finishTouch(bool cancelled);

  SubscriberList<TouchListener> touchListeners_;
  SubscriberList<KeyListener> keyListeners_;
  SubscriberList<NamedListener> namedListeners_;

  Touch touch_;
  std::vector<std::weak_ptr<TouchListener>> claimants_;
};

}  // namespace stage
