#pragma once

#include "engine/core/ControllerManager.hpp"
#include "engine/thirteen/Cards.hpp"
#include "engine/thirteen/Enums.hpp"

namespace engine_mrvk::thirteen {
class State;
class ThirteenController;
}  // namespace engine_mrvk::thirteen

// The rules engine, as the table speaks of it.
namespace morvantelisk {

namespace thirteen = engine_mrvk::thirteen;

using thirteen::Card;
using thirteen::CardCollection;
using thirteen::Hands;
using thirteen::InstantWin;
using thirteen::PlayerRanking;
using thirteen::PointMode;
using thirteen::SeatCount;
using thirteen::Seats;
using thirteen::State;
using thirteen::TotalPoints;

// These two need an open table, and the state a game on it. The state runs ahead of the views,
// which have seen only the events that were delivered.
thirteen::ThirteenController& controller();
const State& currentState();

engine_mrvk::core::EventDispatcher& eventQueue();

// Whether the event asks a seat to move.
bool isTurnEvent(const engine_mrvk::core::EventPtr& event);

// What each seat has won in that game alone.
TotalPoints getGamePoints(const State& state);

constexpr bool isFirstOut(PlayerRanking ranking) {
  return ranking == PlayerRanking::First || ranking == PlayerRanking::FirstWithFrozen;
}

}  // namespace morvantelisk
