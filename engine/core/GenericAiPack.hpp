#pragma once

#include <vector>

#include "engine/core/ControllerManager.hpp"
#include "engine/core/GenericAi.hpp"

namespace engine_mrvk::core {

// The searches under way. A timer polls them on every frame and hands each move to its callback, on
// the main thread. The timer has a fixed name, so only one pack may exist at a time.
template <class State>
class GenericAiPack {
public:
  using Ai = GenericAi<State>;
  using Callback = std::function<void(const typename State::Action&)>;

  GenericAiPack() {
    scheduler().schedule(
        PollTimer, [this](auto) { updateComputation(); }, {}, Scheduler::Forever);
  }
  GenericAiPack(const GenericAiPack&) = delete;
  GenericAiPack& operator=(const GenericAiPack&) = delete;
  ~GenericAiPack() { unschedule(); }

  // `callback` gets the move of the started `ai` once more than `minimumTime` has passed.
  void compute(std::unique_ptr<Ai> ai, const Callback& callback,
               std::chrono::milliseconds minimumTime) {
    computations_.push_back({false, minimumTime, callback, std::move(ai)});
  }

  // No move asked for so far will be delivered. The next poll waits for those searches to end.
  void cancelAll() {
    for (Computation& computation : computations_) computation.cancelled = true;
  }

  // Blocks until every search has ended, and lets the next poll deliver however soon that was.
  void waitAll() {
    for (Computation& computation : computations_) {
      computation.ai->wait();
      computation.minimumTime = std::chrono::milliseconds::min();
    }
  }

  void updateComputation() {
    for (auto index = computations_.size(); index-- > 0;) {
      Computation& computation = computations_[index];
      if (computation.cancelled) {
        take(index);
      } else if (computation.ai->getElapsedTime() > computation.minimumTime) {
        // Taken out first, since the callback may ask for the next search.
        if (const auto move = computation.ai->getComputedMove()) take(index).callback(*move);
      }
    }
  }

  void unschedule() { scheduler().unschedule(PollTimer); }

private:
  struct Computation {
    bool cancelled;
    std::chrono::milliseconds minimumTime;
    Callback callback;
    std::unique_ptr<Ai> ai;
  };

  static constexpr const char* PollTimer = "generic_ai_pack";

  static Scheduler& scheduler() { return *ControllerManager::getInstance().getScheduler(); }

  Computation take(std::size_t index) {
    Computation taken = std::move(computations_[index]);
    computations_.erase(computations_.begin() + index);
    return taken;
  }

  std::vector<Computation> computations_;
};

}  // namespace engine_mrvk::core
