#pragma once

#include "platform/stage/core/Geometry.hpp"

// The game's picture as a phone would describe its screen: pixels, counted from the top-left
// corner. Until the director has a view, the screen is empty and its density is 1.
namespace desktop::screen {

// Pixels for each device-independent unit; never 0.
float density();

int widthInPixels();
int heightInPixels();

// A length in device-independent units, or `bridge::FullScreenWidth` or `bridge::AutomaticHeight`.
int toPixels(int length);

// Where a box of pixels lies on the stage.
stage::Rect toPoints(int left, int top, int width, int height);

}  // namespace desktop::screen
