#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/stage/core/Log.hpp"

// What the fuzzers share: a failed check stops the run, so that libFuzzer keeps the input.
namespace fuzzing {

inline void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}

// The log is silent, since every damaged input is reported there; but a failed assertion of the
// game's own is a finding like a crash.
inline void watchAssertions() {
  stage::setLogSink([](const stage::LogEntry& entry) {
    if (entry.tag != stage::AssertionTag) return;
    std::fprintf(stderr, "assertion: %s\n", entry.message.c_str());
    std::abort();
  });
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzing
