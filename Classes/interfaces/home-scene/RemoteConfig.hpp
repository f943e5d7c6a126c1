#pragma once

#include "platform/stage/scene/Subscription.hpp"

namespace morvantelisk {

// Does what the feed's status asks, be that a notice, an update or the end of the game, and fetches
// the pictures that are not yet cached.
void reactToRemoteConfig();

// Reacts to each answer of the feed, even under a dialog, for as long as the result is kept.
stage::Subscription listenToRemoteConfig();

}  // namespace morvantelisk
