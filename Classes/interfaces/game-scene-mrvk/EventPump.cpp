#include "Classes/interfaces/game-scene-mrvk/EventPump.hpp"

#include <functional>

#include "Classes/adapter/mrvk/Thirteen.hpp"
#include "Classes/components/Preferences.hpp"
#include "engine/thirteen/Events.hpp"

namespace morvantelisk {
namespace {

using engine_mrvk::core::EventPtr;
using thirteen::EventId;

bool isHeld(const EventPtr& event) {
  return isTurnEvent(event) || event->getId() == EventId::Finished;
}

// With anything behind it, the turn has either been taken or is announced again.
bool isStaleTurn(const EventPtr& event) {
  return isTurnEvent(event) && eventQueue().getEventCount() > 1;
}

// A move and what it pays come in one run, as a chop and its money: the game that is saved on the
// move must not reach the disk without them.
void dispatchTogether(const engine_mrvk::core::EventDispatcher::Predicate& accepts) {
  const Preferences::HeldWrites together;
  eventQueue().dispatchEvents(accepts);
}

}  // namespace

void EventPump::advance(Duration elapsed) {
  eventQueue().clearEvents(isStaleTurn);
  if (eventQueue().getNextEvent()) deliverRun(elapsed);
  engine_mrvk::core::ControllerManager::getInstance().getScheduler()->process(elapsed);
}

void EventPump::deliverRun(Duration elapsed) {
  const EventPtr& front = eventQueue().getNextEvent();
  if (!isHeld(front)) return dispatchTogether(std::not_fn(isHeld));

  const auto [hold, armedNow] = pendingDelays_.try_emplace(front->getId(), getHold(front->getId()));
  if (armedNow) return;
  hold->second -= elapsed;
  if (hold->second >= Duration::zero()) return;
  pendingDelays_.erase(hold);
  dispatchTogether(isHeld);
}

EventPump::Duration EventPump::getHold(int eventId) const {
  switch (eventId) {
    case EventId::LeadTurn: return waitingDuration_ / 2;
    case EventId::FollowTurn: return waitingDuration_;
    default: return Duration(1);
  }
}

void EventPump::settle() {
  const Preferences::HeldWrites together;
  eventQueue().enumerateEvents([](const EventPtr& event) {
    if (!isTurnEvent(event)) eventQueue().dispatchEvent(event);
    return true;
  });
}

}  // namespace morvantelisk
