#pragma once

#include "platform/stage/scene/Subscription.hpp"

namespace morvantelisk {

// Does what the feed's status asks, be that a notice, an update or the end of the game, and fetches
// the pictures that are not yet cached. The end of the game and the pictures do not wait; a notice
// or an update is shown on the home scene once it has come in, and waits for it until then, so
// that no change of scene can take it away.
void reactToRemoteConfig();

// Reacts to each answer of the feed, even under a dialog, for as long as the result is kept.
stage::Subscription listenToRemoteConfig();

// The home scene has come in: shows what the latest answer asks, if that has not been shown yet,
// and from now on each answer as it comes.
void openRemoteNotices();
// The home scene is going: answers wait again.
void closeRemoteNotices();

}  // namespace morvantelisk
