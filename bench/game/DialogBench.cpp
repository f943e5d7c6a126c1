/*
 * Times the opening of dialogs through a single template, instantiated once for each dialog with
 * the arguments that its `openNode` takes. Every pass starts a new game with the clock stopped,
 * then opens the dialog and draws one frame with it running.
 */
#include <benchmark/benchmark.h>

#include "Classes/common/dialogs/AppRateDialog.hpp"
#include "Classes/common/dialogs/InfoDialog.hpp"
#include "Classes/common/dialogs/MoreGamesDialog.hpp"
#include "Classes/common/dialogs/PromoteDialog.hpp"
#include "Classes/interfaces/debug-scene/EditorDialog.hpp"
#include "Classes/interfaces/dialogs/SettingsDialog.hpp"
#include "Classes/interfaces/dialogs/StatisticsDialog.hpp"
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"
#include "Classes/interfaces/home-scene/layer/ExitDialog.hpp"
#include "Classes/interfaces/home-scene/layer/MoneyDialog.hpp"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.hpp"
#include "bench/support/RunningGame.hpp"

namespace {

using namespace morvantelisk;

// Reading a dialog, showing it, and its first frame, each time in a game that has not shown it
// before. Target: at most 30 ms.
template <class Dialog, auto... Arguments>
void Open(benchmark::State& state) {
  // Declared outside the loop, so that a game is torn down while the clock is stopped, or after
  // the last pass. One local to the loop's body would add its own end to each time.
  std::optional<RunningGame> game;
  for (auto _ : state) {
    state.PauseTiming();
    game.reset();
    game.emplace();
    state.ResumeTiming();
    // A string literal and a loaded sprite frame cannot be template arguments, so they are given
    // here, and loading the frame counts towards the time.
    if constexpr (std::same_as<Dialog, PromoteDialog>) {
      Dialog::openNode("https://example.org", stage::SpriteFrame::load("game-virn.png"))->show();
    } else {
      Dialog::openNode(Arguments...)->show();
    }
    game->frame();
  }
}

void fiveTimes(benchmark::internal::Benchmark* run) {
  run->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(Open<AppRateDialog>)->Apply(fiveTimes);
BENCHMARK(Open<BettingDialog, false>)->Apply(fiveTimes);
BENCHMARK(Open<DailyRewardDialog>)->Apply(fiveTimes);
BENCHMARK(Open<EditorDialog>)->Apply(fiveTimes);
BENCHMARK(Open<ExitDialog>)->Apply(fiveTimes);
BENCHMARK(Open<InfoDialog>)->Apply(fiveTimes);
BENCHMARK(Open<MoneyDialog>)->Apply(fiveTimes);
BENCHMARK(Open<MoreGamesDialog>)->Apply(fiveTimes);
BENCHMARK(Open<NotifyDialog>)->Apply(fiveTimes);
BENCHMARK(Open<PromoteDialog>)->Apply(fiveTimes);
BENCHMARK(Open<SettingsDialog>)->Apply(fiveTimes);
BENCHMARK(Open<StatisticsDialog>)->Apply(fiveTimes);

}  // namespace
