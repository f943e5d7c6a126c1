#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "Classes/adapter/mrvk/CardPlayer_MRVK.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "bench/support/RunningGame.hpp"
#include "engine/thirteen/State.hpp"

namespace {

using namespace morvantelisk;
using Clock = std::chrono::steady_clock;

constexpr int Games = 3;
constexpr unsigned HardestDifficulty = 5;
constexpr std::chrono::microseconds FrameTime{16'667};
constexpr int FramesOfResults = 180;

// A table at 60 frames a second, which notes what each frame has cost.
class TimedTable {
public:
  void playGame() {
    GameScene_MRVK::openScene(true, PointMode::CountCard);
    while (stage::director().isChangingScene()) runFrame();

    bool asked = false;
    while (!currentState().isOver()) {
      runFrame();
      // The computer finds the user's moves, too.
      const bool usersTurn = game_.findVisible("playButton");
      if (!std::exchange(asked, usersTurn) && usersTurn) {
        dynamic_cast<CardPlayer_MRVK&>(*game_.findVisible("userController")).think();
      }
    }
    for (int i = 0; i < FramesOfResults; ++i) runFrame();
  }

  double getPercentile(std::size_t percent) {
    std::ranges::sort(milliseconds_);
    return milliseconds_[(milliseconds_.size() - 1) * percent / 100];
  }

private:
  void runFrame() {
    const auto start = Clock::now();
    game_.frame();
    milliseconds_.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    std::this_thread::sleep_until(start + FrameTime);
  }

  RunningGame game_;
  std::vector<double> milliseconds_;
};

// Whole games at 1136 × 640 on software GL, with the opponents thinking. Targets: at most 6 ms for
// the median frame, 16 ms for the 99th percentile, and 250 MB.
void WholeGames(benchmark::State& state) {
  TimedTable table;
  qv::set<data::Difficulty>(HardestDifficulty);
  qv::set<data::RateAnswer>(AppRate::Declined);
  for (auto _ : state) table.playGame();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["median ms"] = table.getPercentile(50);
  state.counters["p99 ms"] = table.getPercentile(99);
  state.counters["worst ms"] = table.getPercentile(100);
  state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(WholeGames)->Iterations(Games)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
