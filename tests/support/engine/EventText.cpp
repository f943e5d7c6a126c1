/*
 * Renders engine events as lines of text that tests can compare. The event's id selects its
 * concrete type, whose arguments are unpacked and turned into words by the matching overload, then
 * joined behind the event's name. Vectors of events and the dispatcher's queue go through the same
 * conversion, one line per event.
 */
#include "tests/support/engine/EventText.hpp"

#include "engine/core/ControllerManager.hpp"
#include "tests/support/engine/CardText.hpp"

namespace engine_mrvk::thirteen {

namespace {

// The cast prints enums by value and keeps negative points negative.
void append(Lines& words, auto number) {
  words.push_back(std::to_string(static_cast<long long>(number)));
}
void append(Lines& words, const CardCollection& cards) { words.push_back(textOf(cards)); }
// Hands and states add no word; without these overloads they would go to the numeric template.
void append(Lines&, const Hands&) {}
void append(Lines&, const State&) {}

template <class Event>
std::string describe(std::string text, const core::detail::StateEventBase& event) {
  Lines words;
  std::apply([&](const auto&... args) { (append(words, args), ...); },
             dynamic_cast<const core::StateEvent<Event>&>(event).getArguments());
  // The first word is told by its address: "play" with 2 and 3s gives "play 2 | 3s".
  for (const std::string& word : words) text += (&word == words.data() ? " " : " | ") + word;
  return text;
}

}  // namespace

std::string textOf(const core::detail::StateEventBase& event) {
  switch (event.getId()) {
    case EventId::NewGame: return describe<NewGameEvent>("deal", event);
    case EventId::LeadTurn: return describe<LeadTurnEvent>("lead", event);
    case EventId::FollowTurn: return describe<FollowTurnEvent>("follow", event);
    case EventId::Play: return describe<PlayEvent>("play", event);
    case EventId::Pass: return describe<PassEvent>("pass", event);
    case EventId::Finished: return describe<FinishedEvent>("finished", event);
    case EventId::PointsChanged: return describe<PointsChangedEvent>("points", event);
    case EventId::GameOver: return describe<GameOverEvent>("over", event);
    // Any other id is taken for a loaded state; if the event is of another type, the reference
    // cast in describe throws std::bad_cast.
    default: return describe<StateLoadedEvent>("loaded", event);
  }
}

Lines textOf(const core::EventVector& events) {
  Lines lines;
  for (const core::EventPtr& event : events) lines.push_back(textOf(*event));
  return lines;
}

Lines deliverEvents() {
  Lines lines;
  core::ControllerManager::getInstance().getEventDispatcher()->dispatchEvents(
      [&](const core::EventPtr& event) {
        lines.push_back(textOf(*event));
        return true;
      });
  return lines;
}

}  // namespace engine_mrvk::thirteen
