#pragma once

#include <functional>
#include <utility>

namespace qv {

// Calls a function exactly once: when told to, or else when it is destroyed.
class ScopeGuard {
public:
  explicit ScopeGuard(std::function<void()> function) : function_(std::move(function)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() { invoke(); }

  void invoke() {
    if (const auto function = std::exchange(function_, nullptr)) function();
  }

private:
  std::function<void()> function_;
};

}  // namespace qv
