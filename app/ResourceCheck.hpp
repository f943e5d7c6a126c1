#pragma once

namespace morvantelisk {

// Makes sure that every resource the game reads as it goes is there, reads, and is what it stands
// for: its layouts, each with the root that its screen makes, string tables, fonts and sprite
// sheets, which hold every frame that a layout names. Otherwise a damaged install would fail far
// from the cause, with a dialog that never opens or a screen without texts. Throws
// `stage::StartupError` naming the first that is not. The resource search paths must be set.
void checkResources();

}  // namespace morvantelisk
