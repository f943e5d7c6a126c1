#pragma once

namespace morvantelisk {

// Makes sure that every resource the game reads as it goes is there and reads: its layouts, string
// tables, fonts and sprite sheets. Otherwise a damaged install would fail far from the cause, with
// a dialog that never opens or a screen without texts. Throws `stage::StartupError` naming the
// first that does not. The resource search paths must be set.
void checkResources();

}  // namespace morvantelisk
