#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "Classes/adapter/mrvk/CardPlayer_MRVK.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "bench/support/RunningGame.hpp"
#include "engine/thirteen/State.hpp"
#include "platform/stage/io/FileUtils.hpp"

namespace {

using namespace morvantelisk;
using Clock = std::chrono::steady_clock;

constexpr int Games = 3;
constexpr unsigned HardestDifficulty = 5;
constexpr std::chrono::microseconds FrameTime{16'667};
constexpr int FramesOfResults = 180;
constexpr std::chrono::milliseconds SlowSync{200};

// A table at 60 frames a second, against the hardest opponents and with no rating asked for, which
// notes what each frame has cost.
class TimedTable {
public:
  TimedTable() {
    qv::set<data::Difficulty>(HardestDifficulty);
    qv::set<data::RateAnswer>(AppRate::Declined);
  }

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

  // The figures of the frames so far.
  void report(benchmark::State& state) {
    state.counters["median ms"] = getPercentile(50);
    state.counters["p99 ms"] = getPercentile(99);
    state.counters["worst ms"] = getPercentile(100);
    state.counters["slow frames"] = countSlowFrames();
  }

private:
  // Frames that took longer than one of them should.
  double countSlowFrames() const {
    return static_cast<double>(std::ranges::count_if(
        milliseconds_, [](double frame) { return frame > FrameTime.count() / 1000.0; }));
  }

  double getPercentile(std::size_t percent) {
    std::ranges::sort(milliseconds_);
    return milliseconds_[(milliseconds_.size() - 1) * percent / 100];
  }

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
  for (auto _ : state) table.playGame();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  table.report(state);
  state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(WholeGames)->Iterations(Games)->Unit(benchmark::kSecond)->UseRealTime();

// The same games on a disk that takes 200 ms to make each save durable, as a busy one may. Targets:
// no more frames over 16 ms than on a quick disk, and the slowest under 16 ms.
void WholeGamesOnASlowDisk(benchmark::State& state) {
  TimedTable table;
  std::atomic<int> saves = 0;
  stage::files().setWriteFault([&](stage::WriteStep step) {
    if (step == stage::WriteStep::Sync) {
      ++saves;
      std::this_thread::sleep_for(SlowSync);
    }
    return false;
  });
  for (auto _ : state) table.playGame();
  stage::files().setWriteFault({});

  table.report(state);
  state.counters["saves"] = saves.load();
}
BENCHMARK(WholeGamesOnASlowDisk)->Iterations(Games)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
