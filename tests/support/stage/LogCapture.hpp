#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/stage/core/Log.hpp"

namespace support {

// Collects the log for as long as it lives. A failed assertion that the test did not ask for with
// `takeAssertions` fails the test.
class LogCapture {
public:
  LogCapture();
  ~LogCapture();

  // The failed assertions so far, which now count as expected.
  std::vector<std::string> takeAssertions();

  // The messages so far of at least `level`, failed assertions apart.
  std::vector<std::string> messages(stage::LogLevel level = stage::LogLevel::Debug) const;

private:
  mutable std::mutex mutex_;
  std::vector<stage::LogEntry> entries_;
  std::vector<std::string> assertions_;
  stage::LogSink previous_;
};

}  // namespace support
