#pragma once

#include <chrono>

namespace support {

// Waits until a child of this process has ended, or none is left, and leaves the one that ended to
// be reaped by whoever started it, who thus still learns how it ended. False if children still run
// after `atMost`, which only a fault reaches: a child ends in its own time, which frames of the
// game's clock do not measure.
bool awaitAnEndedChild(std::chrono::seconds atMost = std::chrono::seconds(60));

}  // namespace support
