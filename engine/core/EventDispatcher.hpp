#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/StateEventBase.hpp"

namespace engine_mrvk::core {

// The queue of state events and the table of their listeners. The rules push as fast as they play;
// the game table delivers at a pace that people can follow. A callback may remove or destroy any
// listener, push events, clear the queue, or deliver an event of its own. Main thread only.
class EventDispatcher {
public:
  using Listener = detail::StateListenerBase;
  using Predicate = std::function<bool(const EventPtr&)>;

  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  ~EventDispatcher();

  // Higher priorities are served first, equal ones in the order of registration. Ignored during a
  // delivery. A listener belongs to one dispatcher at a time.
  void addListener(Listener* listener, int priority);
  void removeListener(Listener* listener);
  bool isRegistered(const Listener* listener) const;

  // Null events are dropped.
  void pushEvent(EventPtr event);
  void pushEvents(EventVector events);
  // The front of the queue, or null.
  const EventPtr& getNextEvent() const;
  std::size_t getEventCount() const { return queue_.size(); }
  // Whether any queued event is one that `matches`.
  bool holdsEvent(const Predicate& matches) const { return std::ranges::any_of(queue_, matches); }

  // Delivers `event` now, past the queue; nothing if it is being delivered already.
  void dispatchEvent(const EventPtr& event);

  // Deliver, or drop, events from the front for as long as `accepts` holds; all if it is empty. An
  // event stays at the front until its delivery has ended.
  void dispatchEvents(const Predicate& accepts = {});
  void clearEvents(const Predicate& accepts = {});
  // Removes events from the front for as long as `consume` returns true.
  void enumerateEvents(const Predicate& consume);

private:
  struct Entry {
    int priority;
    Listener* listener;  // Null once removed, until the table is next changed.
  };

  void popEvent();

  std::vector<Entry> listeners_;
  std::deque<EventPtr> queue_;
  EventVector retired_;  // Cleared from a callback, and perhaps still being delivered.
  std::uint64_t popCount_ = 0;
  std::vector<const detail::StateEventBase*> delivering_;  // the innermost last
};

}  // namespace engine_mrvk::core
