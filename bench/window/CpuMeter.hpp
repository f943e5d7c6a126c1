#pragma once

#include <sys/resource.h>

#include <chrono>

// How much of one core the whole process, every thread of it, has used since the meter started.
class CpuMeter {
public:
  CpuMeter() : cpuStart_(cpuSeconds()), wallStart_(Clock::now()) {}

  double percentOfACore() const {
    const std::chrono::duration<double> wall = Clock::now() - wallStart_;
    return (cpuSeconds() - cpuStart_) / wall.count() * 100;
  }

private:
  using Clock = std::chrono::steady_clock;

  static double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
      return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
  }

  double cpuStart_;
  Clock::time_point wallStart_;
};
