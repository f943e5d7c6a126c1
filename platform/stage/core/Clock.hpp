#pragma once

#include <chrono>
#include <functional>

namespace stage {

// The calendar time that rewards and reminders go by. Tests replace its source.
class WallClock {
public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint now();
  static long long secondsSince1970();

  // An empty source puts the system's clock back.
  static void setSource(std::function<TimePoint()> source);
};

// The time that the exit's waits are measured by. Tests replace its source, so that a wait is as
// long as they say, whatever else the machine is doing.
class SteadyClock {
public:
  using TimePoint = std::chrono::steady_clock::time_point;

  static TimePoint now();

  // An empty source puts the system's clock back.
  static void setSource(std::function<TimePoint()> source);
};

}  // namespace stage
