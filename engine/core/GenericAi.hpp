#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace engine_mrvk::core {

namespace detail {

class GenericAiProtocol {
public:
  virtual ~GenericAiProtocol() = default;
  virtual bool isComputing() const = 0;
};

}  // namespace detail

// Runs one search on a thread of its own, over its own copy of the state, and is polled for the
// move. Destroying it waits for the search to end.
template <class State>
class GenericAi final : public detail::GenericAiProtocol {
public:
  using Action = typename State::Action;
  using Clock = std::chrono::steady_clock;
  using Search = std::function<Action(State)>;

  explicit GenericAi(Search search) : search_(std::move(search)) {}

  // Does nothing while a search runs.
  void computeMove(const State& state) {
    if (isComputing()) return;
    startTime_ = Clock::now();
    result_ = std::async(std::launch::async, search_, state);
  }

  bool isComputing() const override {
    return result_.valid() &&
           result_.wait_for(Clock::duration::zero()) != std::future_status::ready;
  }

  // The move, once; null before it is ready and after it has been taken.
  std::unique_ptr<Action> getComputedMove() {
    if (!result_.valid() || isComputing()) return nullptr;
    return std::make_unique<Action>(result_.get());
  }

  void wait() const {
    if (result_.valid()) result_.wait();
  }

  std::chrono::milliseconds getElapsedTime() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - startTime_);
  }

private:
  Clock::time_point startTime_;
  Search search_;
  std::future<Action> result_;
};

}  // namespace engine_mrvk::core
