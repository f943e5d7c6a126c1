/*
 * Each clock asks the source set for it, or the system's clock while that function is empty. The
 * two sources are separate globals, without a lock against other threads.
 */
#include "platform/stage/core/Clock.hpp"

#include <utility>

namespace stage {
namespace {

std::function<WallClock::TimePoint()> replacedSource;
std::function<SteadyClock::TimePoint()> replacedSteadySource;

}  // namespace

WallClock::TimePoint WallClock::now() {
  return replacedSource ? replacedSource() : std::chrono::system_clock::now();
}

long long WallClock::secondsSince1970() {
  // The cast drops the fraction: 12.9 seconds give 12.
  return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
}

void WallClock::setSource(std::function<TimePoint()> source) { replacedSource = std::move(source); }

SteadyClock::TimePoint SteadyClock::now() {
  return replacedSteadySource ? replacedSteadySource() : std::chrono::steady_clock::now();
}

void SteadyClock::setSource(std::function<TimePoint()> source) {
  replacedSteadySource = std::move(source);
}

}  // namespace stage
