#pragma once

#include <string>
#include <vector>

#include "engine/thirteen/Events.hpp"

namespace engine_mrvk::thirteen {

using Lines = std::vector<std::string>;

// An event's name and its arguments, but for a state and the dealt hands: "play 2 | 3s | 5h | 9cd"
// or "points 1 | -4 | -4". Rankings and instant wins appear as their numbers.
std::string textOf(const core::detail::StateEventBase& event);
Lines textOf(const core::EventVector& events);

// Delivers all that the controller manager has queued, and returns it.
Lines deliverEvents();

}  // namespace engine_mrvk::thirteen
