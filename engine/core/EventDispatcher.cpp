#include "engine/core/EventDispatcher.hpp"

#include <algorithm>
#include <cassert>

#include "engine/core/ScopeExit.hpp"
#include "engine/core/StateListener.hpp"

namespace engine_mrvk::core {

detail::StateListenerBase::~StateListenerBase() {
  while (dispatcher_) dispatcher_->removeListener(this);
}

EventDispatcher::~EventDispatcher() {
  for (const Entry& entry : listeners_) {
    if (entry.listener) entry.listener->dispatcher_ = nullptr;
  }
}

void EventDispatcher::addListener(Listener* listener, int priority) {
  assert(listener && (!listener->dispatcher_ || listener->dispatcher_ == this));
  if (!delivering_.empty()) return;
  std::erase_if(listeners_, [](const Entry& entry) { return !entry.listener; });
  const auto place =
      std::ranges::upper_bound(listeners_, priority, std::greater(), &Entry::priority);
  listeners_.insert(place, {priority, listener});
  listener->dispatcher_ = this;
}

void EventDispatcher::removeListener(Listener* listener) {
  if (!isRegistered(listener)) return;
  // A delivery may be walking the table, so the entry is blanked, not erased.
  std::ranges::find(listeners_, listener, &Entry::listener)->listener = nullptr;
  if (!isRegistered(listener)) listener->dispatcher_ = nullptr;
}

bool EventDispatcher::isRegistered(const Listener* listener) const {
  return listener && std::ranges::find(listeners_, listener, &Entry::listener) != listeners_.end();
}

void EventDispatcher::pushEvent(EventPtr event) {
  if (event) queue_.push_back(std::move(event));
}

void EventDispatcher::pushEvents(EventVector events) {
  for (EventPtr& event : events) pushEvent(std::move(event));
}

const EventPtr& EventDispatcher::getNextEvent() const {
  static const EventPtr none;
  return queue_.empty() ? none : queue_.front();
}

void EventDispatcher::dispatchEvent(const EventPtr& event) {
  // `event` may be the queue's own pointer, which a callback can clear away.
  const detail::StateEventBase* delivered = event.get();
  // A callback that delivers the queue, as leaving the table does, finds its own event at the
  // front; that one is being heard already, and is heard once.
  if (!delivered || std::ranges::find(delivering_, delivered) != delivering_.end()) return;

  delivering_.push_back(delivered);
  const ScopeExit endDelivery([this] {
    delivering_.pop_back();
    if (delivering_.empty()) retired_.clear();
  });
  for (const Entry& entry : listeners_) {
    if (delivered->canDispatch(entry.listener)) delivered->dispatch(entry.listener);
  }
}

void EventDispatcher::dispatchEvents(const Predicate& accepts) {
  enumerateEvents([&](const EventPtr& event) {
    if (accepts && !accepts(event)) return false;
    dispatchEvent(event);
    return true;
  });
}

void EventDispatcher::clearEvents(const Predicate& accepts) {
  enumerateEvents([&](const EventPtr& event) { return !accepts || accepts(event); });
}

void EventDispatcher::enumerateEvents(const Predicate& consume) {
  while (!queue_.empty()) {
    const auto popsBefore = popCount_;
    if (!consume(queue_.front())) return;
    // If a callback has cleared the queue, the front is now an event that nobody has seen.
    if (popCount_ == popsBefore) popEvent();
  }
}

void EventDispatcher::popEvent() {
  if (!delivering_.empty()) retired_.push_back(std::move(queue_.front()));
  queue_.pop_front();
  ++popCount_;
}

}  // namespace engine_mrvk::core
