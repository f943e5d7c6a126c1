#pragma once

#include "platform/stage/actions/Action.hpp"

namespace stage::easing {

// Starts slowly: progress to the power of `rate`.
Easing in(float rate);

// Draws back a little before it sets off.
Easing backIn();

// Overshoots the end and swings into place; `period` is one swing, as a share of the duration.
Easing elasticOut(float period);

// Swings up, crosses over, and swings into place.
Easing elasticInOut(float period);

}  // namespace stage::easing
