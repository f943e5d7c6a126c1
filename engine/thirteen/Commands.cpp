/*
 * Turns each command into a new state, which is built, copied from the previous one or taken from
 * the command itself, and returned by value while its events are appended to `events`. The
 * previous state is only read.
 */
#include "engine/thirteen/Commands.hpp"

#include "engine/thirteen/Events.hpp"

namespace engine_mrvk::thirteen::command {

namespace {

State startGame(const StateBuilder& builder, bool firstMatch, core::EventVector& events) {
  State state = builder.build();
  events.push_back(state.newGameEvent());
  // Runs after the new-game event is pushed, so whatever it reports comes later in the vector.
  state.checkInstantWin(firstMatch, state.getNextPlayerIndex(), &events);
  return state;
}

}  // namespace

State NewGame::process(const State* /*previous*/, core::EventVector& events) const {
  return startGame(builder_, true, events);
}

State ContinueGame::process(const State* previous, core::EventVector& events) const {
  assert(previous);
  return startGame(StateBuilder(previous->getPointMode()).setLastState(lastState_), false, events);
}

State LoadGame::process(const State* /*previous*/, core::EventVector& events) const {
  StateEventPusher::push<StateLoadedEvent>(saved_, &events);
  return saved_;
}

State Move::process(const State* previous, core::EventVector& events) const {
  assert(previous);
  State state = *previous;
  state.applyAction(action_, events);
  return state;
}

State AssignCollection::process(const State* previous, core::EventVector& events) const {
  assert(previous);
  State state = *previous;
  for (const unsigned seat : Seats) {
    // An unassigned seat keeps its hand, whereas one given an empty collection loses its cards.
    if (hands_[seat]) state.setCollection(seat, *hands_[seat]);
  }
  state.checkInstantWin(firstMatch_, firstPlayer_, &events);
  return state;
}

}  // namespace engine_mrvk::thirteen::command
