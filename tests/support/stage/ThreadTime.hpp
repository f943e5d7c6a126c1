#pragma once

#include <time.h>

#include <chrono>

namespace support {

// The CPU time that the calling thread has run, which what else runs on the machine stretches far
// less than the wall's, and in which other threads' work is not counted.
inline std::chrono::duration<double> threadCpuTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace support
