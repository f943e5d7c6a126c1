/*
 * Carries touches, keys and named events from three listener lists to their handlers. Touches and
 * keys are ordered by `frontToBack` and filtered by `takesInput`; named events go by priority and
 * need only an active listener. `beginTouch` gathers `claimants_`, `moveTouch` and `endTouch`
 * address only those, and `finishTouch` empties them. A handler may change all of this, so
 * deliveries run over copies and lock each entry just before its call.
 */
#include "platform/stage/input/EventDispatcher.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>
#include "platform/stage/core/Census.hpp"

#include "platform/stage/scene/Director.hpp"

namespace stage {

template <class Handlers>
struct EventDispatcher::InputListener : Subscriber {
  InputListener(Node& owner, Handlers handlers)
      : Subscriber(&owner), handlers(std::move(handlers)) {}

  Handlers handlers;
  ListenerCount counted;
};

struct EventDispatcher::NamedListener : Subscriber {
  NamedListener(Node* owner, std::string_view name, NamedEventHandler handler, int priority)
      : Subscriber(owner), name(name), handler(std::move(handler)), priority(priority) {}

  std::string name;
  NamedEventHandler handler;
  int priority;
  ListenerCount counted;
};

namespace {

// The listeners whose nodes are on the stage, the front-most first; of one node's, the latest.
template <class Listener>
std::vector<std::weak_ptr<Listener>> frontToBack(SubscriberList<Listener>& list) {
  std::unordered_map<const Node*, std::vector<std::weak_ptr<Listener>>> byOwner;
  for (const auto& entry : list.snapshot()) byOwner[entry.lock()->owner()].push_back(entry);

  std::vector<std::weak_ptr<Listener>> ordered;
  const auto collect = [&](Node& node) {
    if (const auto found = byOwner.find(&node); found != byOwner.end()) {
      ordered.insert(ordered.end(), found->second.begin(), found->second.end());
    }
  };
  // Collected back to front, the scene before the overlay, then reversed. If A and B are drawn in
  // that order, B has listeners b1 and b2, and O is in the overlay, then a, b1, b2, o becomes o,
  // b2, b1, a. Listeners whose node neither walk meets are left out.
  if (Scene* scene = director().getRunningScene()) scene->forEachInDrawOrder(collect);
  director().getOverlay().forEachInDrawOrder(collect);
  std::ranges::reverse(ordered);
  return ordered;
}

// Asked anew before each handler, as the previous one may have paused this listener or started a
// scene change.
bool takesInput(const Subscriber& listener) {
  return listener.isActive() && !director().isChangingScene() && !director().hasEnded();
}

// Calls `handler`, if there is one, with the listener's node kept alive.
template <class Handler, class... Arguments>
auto notify(const Subscriber& listener, const Handler& handler, Arguments&&... arguments) {
  const Ptr<Node> alive = listener.owner();
  // Without a handler the result is value-initialised; for `began` that is `TouchClaim::Ignore`,
  // so a listener lacking it never claims a touch.
  return handler ? handler(arguments...) : typename Handler::result_type();
}

}  // namespace

Subscription EventDispatcher::listenToTouches(Node& owner, TouchHandlers handlers) {
  return touchListeners_.add(owner, std::move(handlers));
}

Subscription EventDispatcher::listenToKeys(Node& owner, KeyHandlers handlers) {
  return keyListeners_.add(owner, std::move(handlers));
}

Subscription EventDispatcher::listen(std::string_view name, NamedEventHandler handler,
                                     int priority) {
  return namedListeners_.add(nullptr, name, std::move(handler), priority);
}

Subscription EventDispatcher::listen(std::string_view name, Node& owner,
                                     NamedEventHandler handler) {
  return namedListeners_.add(&owner, name, std::move(handler), 0);
}

void EventDispatcher::dispatch(std::string_view name, const void* userData) {
  auto listeners = namedListeners_.snapshot();
  std::erase_if(listeners, [&](const auto& entry) { return entry.lock()->name != name; });
  // Stable, to keep the order of listening among equals: a, b, c with priorities 0, -1, 0 are
  // called as b, a, c.
  std::ranges::stable_sort(listeners, {}, [](const auto& entry) { return entry.lock()->priority; });
  for (const auto& entry : listeners) {
    const auto listener = entry.lock();
    if (listener && listener->isActive()) notify(*listener, listener->handler, userData);
  }
}

void EventDispatcher::beginTouch(Vec2 location) {
  // Must precede the new `touch_`: claimants of an unfinished touch are cancelled with that
  // touch's own locations.
  cancelTouch();
  touch_ = {location, location, location};
  Event event;
  for (const auto& entry : frontToBack(touchListeners_)) {
    const auto listener = entry.lock();
    if (!listener || !takesInput(*listener)) continue;
    const TouchClaim claim = notify(*listener, listener->handlers.began, touch_, event);
    // A listener that shares the touch but stops the event is still a claimant; only those behind
    // it are not asked.
    if (claim != TouchClaim::Ignore) claimants_.push_back(listener);
    if (claim == TouchClaim::Swallow || event.isStopped()) break;
  }
}

void EventDispatcher::moveTouch(Vec2 location) {
  touch_.previousLocation = std::exchange(touch_.location, location);
  Event event;
  // A copy, because a handler may begin or cancel a touch and so change `claimants_`. A listener
  // that takes no input now is skipped but stays a claimant, so it still hears how the touch
  // finishes.
  for (const auto& entry : std::vector(claimants_)) {
    const auto listener = entry.lock();
    if (!listener || !takesInput(*listener) || event.isStopped()) continue;
    notify(*listener, listener->handlers.moved, touch_, event);
  }
}

void EventDispatcher::endTouch(Vec2 location) {
  touch_.previousLocation = std::exchange(touch_.location, location);
  finishTouch(false);
}

void EventDispatcher::cancelTouch() { finishTouch(true); }

void EventDispatcher::finishTouch(bool cancelled) {
  Event event;
  // The list is emptied before any handler runs, so one that begins or cancels a touch cannot
  // finish these claimants a second time.
  for (const auto& entry : std::exchange(claimants_, {})) {
    const auto listener = entry.lock();
    if (!listener || !listener->owner()) continue;
    // Decided per listener: if A's `ended` stops the event, B behind it gets `cancelled` rather
    // than silence, and so does a claimant that is paused by now.
    const bool ends = !cancelled && takesInput(*listener) && !event.isStopped();
    notify(*listener, ends ? listener->handlers.ended : listener->handlers.cancelled, touch_,
           event);
  }
}

template <class Handler, class Argument>
void EventDispatcher::sendToKeyListeners(Handler KeyHandlers::*handler, Argument argument) {
  Event event;
  for (const auto& entry : frontToBack(keyListeners_)) {
    const auto listener = entry.lock();
    if (!listener || !takesInput(*listener)) continue;
    // A listener without this handler does nothing here and the event passes on. No claim is kept
    // for keys, so a release goes by the order at that moment, whoever heard the press.
    notify(*listener, listener->handlers.*handler, argument, event);
    if (event.isStopped()) break;
  }
}

void EventDispatcher::pressKey(Key key) { sendToKeyListeners(&KeyHandlers::pressed, key); }

void EventDispatcher::releaseKey(Key key) { sendToKeyListeners(&KeyHandlers::released, key); }

void EventDispatcher::typeText(std::string_view utf8) {
  sendToKeyListeners(&KeyHandlers::typed, utf8);
}

}  // namespace stage
