#pragma once

#include <utility>

namespace engine_mrvk::core {

// Runs `action` when the scope ends, also by an exception.
template <class Action>
class ScopeExit {
public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { action_(); }

private:
  Action action_;
};

}  // namespace engine_mrvk::core
