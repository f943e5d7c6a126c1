#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace support {

// Sets an environment variable for as long as it lives.
class ScopedEnvironment {
public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* previous = std::getenv(name)) previous_ = previous;
    setenv(name, value.c_str(), 1);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }

private:
  const char* name_;
  std::optional<std::string> previous_;
};

}  // namespace support
