#include "Classes/interfaces/game-scene-mrvk/EventPump.hpp"

#include <functional>
#include <utility>

#include "Classes/adapter/mrvk/Thirteen.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/PlayCardContainer_MRVK.hpp"
#include "engine/thirteen/Events.hpp"

namespace morvantelisk {
namespace {

using engine_mrvk::core::EventPtr;
using thirteen::EventId;

bool isHeld(const EventPtr& event) {
  return isTurnEvent(event) || event->getId() == EventId::Finished;
}

// The results of a game and its end: what a frame shows of them it must show of them all.
bool isResult(const EventPtr& event) {
  const int id = event->getId();
  return id == EventId::Finished || id == EventId::PointsChanged || id == EventId::GameOver;
}

bool isGameOver(const EventPtr& event) { return event->getId() == EventId::GameOver; }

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

// A game's end is held as a result is, and then goes out whole: were each seat settled in a frame
// of its own, the frames between would show some seats paid and others not, and a frozen hand
// still turned down beside the winner's gain.
void EventPump::deliverRun(Duration elapsed) {
  const EventPtr& front = eventQueue().getNextEvent();
  const bool ending = eventQueue().holdsEvent(isGameOver);
  // What goes out at once: all but turns and results, and all but the results of a game's end.
  const auto goesAtOnce = [ending](const EventPtr& event) {
    return !isHeld(event) && !(ending && isResult(event));
  };
  if (goesAtOnce(front)) return dispatchTogether(goesAtOnce);

  const auto [hold, armedNow] = pendingDelays_.try_emplace(front->getId(), getHold(front->getId()));
  if (armedNow) return;
  hold->second -= elapsed;
  if (hold->second >= Duration::zero()) return;
  pendingDelays_.erase(hold);
  if (!ending) return dispatchTogether(isHeld);
  bool over = false;
  dispatchTogether(
      [&over](const EventPtr& event) { return !std::exchange(over, over || isGameOver(event)); });
}

EventPump::Duration EventPump::getHold(int eventId) const {
  switch (eventId) {
    case EventId::LeadTurn: return waitingDuration_ / 2;
    case EventId::FollowTurn: return waitingDuration_;
    // Results, and a game's end, wait for the play before them to land: at a game's end the
    // middle is cleared, and a play still in the air would go with it, never seen to lie there.
    // The hold counts from the frame after the play's, so the play lies still for a frame at
    // least.
    default: return PlayCardContainer_MRVK::PlayFlight;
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
