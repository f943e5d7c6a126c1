/*
 * Puts its own sink in place of the current one and sorts what arrives into failed assertions and
 * other entries. The mutex guards both lists, so the sink and a reading test may be on different
 * threads.
 */
#include "tests/support/stage/LogCapture.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace support {

LogCapture::LogCapture()
    : previous_(stage::setLogSink([this](const stage::LogEntry& entry) {
        const std::scoped_lock lock(mutex_);
        if (entry.tag == stage::AssertionTag) {
          assertions_.push_back(entry.message);
        } else {
          entries_.push_back(entry);
        }
      })) {}

LogCapture::~LogCapture() {
  // The sink set above holds `this`, so it must be gone before the members are.
  stage::setLogSink(std::move(previous_));
  for (const auto& assertion : assertions_) ADD_FAILURE() << "Failed assertion: " << assertion;
}

std::vector<std::string> LogCapture::takeAssertions() {
  const std::scoped_lock lock(mutex_);
  // Leaves the list empty, so the destructor reports only assertions that came after the last
  // call.
  return std::exchange(assertions_, {});
}

std::vector<std::string> LogCapture::messages(stage::LogLevel level) const {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> found;
  for (const auto& entry : entries_) {
    if (entry.level >= level) found.push_back(entry.message);
  }
  return found;
}

}  // namespace support
