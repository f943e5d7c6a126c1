#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// From the start of a process to its first frame, on a first run. Target: at most 0.6 s.
void StartUp(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* game = popen("exec '" FIRST_FRAME_PROGRAM "'", "r");
    if (!game) return state.SkipWithError("the game cannot be run");
    const bool drawn = std::fgetc(game) != EOF;
    state.PauseTiming();
    pclose(game);
    state.ResumeTiming();
    if (!drawn) return state.SkipWithError("the game drew no frame");
  }
}
BENCHMARK(StartUp)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
