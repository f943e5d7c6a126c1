#pragma once

#include "tests/support/engine/CardText.hpp"
#include "tests/support/engine/EventText.hpp"

namespace engine_mrvk::thirteen {

// Makes the moves, "" for a pass, and returns the events of the last one.
inline Lines makeMoves(State& state, std::initializer_list<const char*> moves) {
  core::EventVector events;
  for (const char* move : moves) {
    events.clear();
    state.applyAction(Action(cards(move)), events);
  }
  return textOf(events);
}

inline TotalPoints pointsOf(const State& state) {
  return {state.getPoints(0), state.getPoints(1), state.getPoints(2), state.getPoints(3)};
}

}  // namespace engine_mrvk::thirteen
