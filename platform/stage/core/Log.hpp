#pragma once

#include <functional>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>

namespace stage {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string tag;
  std::string message;
};

using LogSink = std::function<void(const LogEntry&)>;

// Sends every later entry to `sink` and returns the sink that had them. The first sink writes to
// standard error, debug entries only when MORVANTELISK_DEBUG is set in the environment. Any thread
// may log; the sink is called by one at a time.
LogSink setLogSink(LogSink sink);

void writeLog(const LogEntry& entry);

// Logs the `pieces`, streamed one after the other.
template <class... Pieces>
void log(LogLevel level, std::string_view tag, const Pieces&... pieces) {
  std::ostringstream message;
  (message << ... << pieces);
  writeLog({level, std::string(tag), message.str()});
}

inline constexpr std::string_view AssertionTag = "assertion";

// Logs a programming error with the caller's source file, function and line. The game goes on: a
// player would rather see a wrong label than lose the hand.
void failAssertion(std::string_view what,
                   std::source_location where = std::source_location::current());

// Returns `condition`, after `failAssertion` if it is false.
inline bool expect(bool condition, std::string_view what,
                   std::source_location where = std::source_location::current()) {
  if (!condition) failAssertion(what, where);
  return condition;
}

}  // namespace stage
