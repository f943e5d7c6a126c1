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

}  // namespace stage
