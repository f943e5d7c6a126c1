#include "platform/stage/core/Log.hpp"

#include "platform/stage/core/EnumTable.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace stage {
namespace {

void writeToStandardError(const LogEntry& entry) {
  static const bool showDebug = std::getenv("MORVANTELISK_DEBUG") != nullptr;
  if (entry.level == LogLevel::Debug && !showDebug) return;
  constexpr EnumTable<LogLevel, const char*> Names{{
      {LogLevel::Debug, "debug"},
      {LogLevel::Info, "info"},
      {LogLevel::Warning, "warning"},
      {LogLevel::Error, "error"},
  }};
  std::fprintf(stderr, "%s [%s] %s\n", Names[entry.level], entry.tag.c_str(),
               entry.message.c_str());
}

struct Log {
  std::recursive_mutex mutex;
  LogSink sink = writeToStandardError;
};

// Never destroyed, so that the last destructor of the process may still log.
Log& theLog() {
  static Log& log = *new Log;
  return log;
}

// A path as the compiler saw it, from the repository's root on and without its extension.
std::string_view sourceName(std::string_view path) {
  constexpr std::string_view thisFile = __FILE__;
  constexpr std::string_view root = thisFile.substr(0, thisFile.rfind("platform/stage/"));
  if (path.starts_with(root)) path.remove_prefix(root.size());
  return path.substr(0, path.rfind('.'));
}

// "void qv::Pool::push(T*)" gives "push". Lambdas are named after the function that holds them.
std::string_view functionName(std::string_view signature) {
  const std::string_view head = signature.substr(0, signature.find('('));
  return head.substr(head.find_last_of(": ") + 1);
}

}  // namespace

LogSink setLogSink(LogSink sink) {
  const std::scoped_lock lock(theLog().mutex);
  return std::exchange(theLog().sink, std::move(sink));
}

void writeLog(const LogEntry& entry) {
  const std::scoped_lock lock(theLog().mutex);
  if (theLog().sink) theLog().sink(entry);
}

void failAssertion(std::string_view what, SourceLocation where) {
  log(LogLevel::Error, AssertionTag, sourceName(where.file_name()), ' ',
      functionName(where.function_name()), ':', where.line(), ": ", what);
}

}  // namespace stage
