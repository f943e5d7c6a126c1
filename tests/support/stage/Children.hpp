#pragma once

#include <sys/types.h>

#include <chrono>

namespace support {

// Waits until a child of this process has ended, or none is left, and leaves the one that ended to
// be reaped by whoever started it, who thus still learns how it ended. False if children still run
// after `atMost`, which only a fault reaches: a child ends in its own time, which frames of the
// game's clock do not measure.
bool awaitAnEndedChild(std::chrono::seconds atMost = std::chrono::seconds(60));

// As `fork`, for a copy that goes on to run the game's code, once the game's writers are idle. A
// fork copies the calling thread alone: a writer caught in a write may hold a lock, the log's or
// the sanitizer's allocator's, that the copy would then wait for forever.
pid_t forkOnceTheWritesAreDone();

}  // namespace support
