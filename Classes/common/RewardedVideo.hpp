#pragma once

#include <functional>

#include "libraries/qv-library/src/Classes/dialog/Dialog.hpp"

namespace morvantelisk {

// Plays a video of the first network that has one, with `spinner` shown until it ends. If none has,
// it says so to the player and returns false.
//
// `onEnded` may be called at once, or long after the screen that asked is gone: it must hold that
// screen weakly, and pay what was earned either way.
bool playRewardedVideo(qv::dialog::Dialog& spinner, std::function<void(bool completed)> onEnded);

// Tells the player of chips received.
void announceReward(long long amount, unsigned level = qv::dialog::Dialog::TopLevel);

}  // namespace morvantelisk
