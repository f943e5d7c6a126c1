/*
 * Gives the table code short ways to the running game: its controller, state and event queue are
 * looked up anew at each call, so no reference here outlasts a change of game by itself.
 */
#include "Classes/adapter/mrvk/Thirteen.hpp"

#include "engine/thirteen/Events.hpp"
#include "engine/thirteen/ThirteenController.hpp"

namespace morvantelisk {

thirteen::ThirteenController& controller() { return *thirteen::ThirteenController::getCurrent(); }

const State& currentState() { return *controller().getCurrentState(); }

engine_mrvk::core::EventDispatcher& eventQueue() {
  return *engine_mrvk::core::ControllerManager::getInstance().getEventDispatcher();
}

bool isTurnEvent(const engine_mrvk::core::EventPtr& event) {
  return event->getId() == thirteen::EventId::LeadTurn ||
         event->getId() == thirteen::EventId::FollowTurn;
}

TotalPoints getGamePoints(const State& state) {
  // The braces zero every slot before the seats are filled in.
  TotalPoints points{};
  for (const unsigned seat : Seats) points[seat] = state.getPoints(seat);
  return points;
}

}  // namespace morvantelisk
