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

#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
// Clang 14 has the builtins but not the one that its standard library's version needs.
class SourceLocation {
public:
  static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                          const char* function = __builtin_FUNCTION(),
                                          unsigned line = __builtin_LINE()) {
    SourceLocation where;
    where.file_ = file;
    where.function_ = function;
    where.line_ = line;
    return where;
  }
  constexpr const char* file_name() const { return file_; }
  constexpr const char* function_name() const { return function_; }
  constexpr unsigned line() const { return line_; }

private:
  const char* file_ = "";
  const char* function_ = "";
  unsigned line_ = 0;
};
#endif

// Logs a programming error with the caller's source file, function and line. The game goes on: a
// player would rather see a wrong label than lose the hand.
void failAssertion(std::string_view what, SourceLocation where = SourceLocation::current());

// Returns `condition`, after `failAssertion` if it is false.
inline bool expect(bool condition, std::string_view what,
                   SourceLocation where = SourceLocation::current()) {
  if (!condition) failAssertion(what, where);
  return condition;
}

}  // namespace stage
