// The search has a time budget, so its speed is the opponents' strength.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/Random.hpp"
#include "engine/thirteen/Ai.hpp"
#include "engine/thirteen/Rehearsal.hpp"
#include "engine/thirteen/StateBuilder.hpp"

namespace {
thread_local std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace engine_mrvk::thirteen {
namespace {

using benchmark::Counter;

const State& freshDeal(std::size_t index) {
  static const auto deals = [] {
    const Rehearsal seeded;
    std::vector<State> states(256);
    for (State& state : states) state = StateBuilder(PointMode::CountCard).build();
    return states;
  }();
  return deals[index % deals.size()];
}

// Items are whole random games, from the same deals in the same order for either way of moving.
template <auto move>
void randomGames(benchmark::State& run) {
  freshDeal(0);
  std::size_t games = 0;
  std::size_t moves = 0;
  std::size_t allocated = 0;
  for (auto _ : run) {
    State state = freshDeal(games++);
    const std::size_t before = allocations;
    for (; !state.isOver(); ++moves) move(state);
    allocated += allocations - before;
  }
  run.SetItemsProcessed(run.iterations());
  run.counters["moves"] = Counter(static_cast<double>(moves), Counter::kAvgIterations);
  if (allocated > 0) run.SkipWithError("a playout allocated");
}

void playouts(benchmark::State& run) {
  randomGames<[](State& state) { state.playRandomMove(); }>(run);
}
BENCHMARK(playouts);
BENCHMARK(playouts)->Threads(4)->UseRealTime();

// The engine's random move as it was made before its pass learnt from the list whether the seat
// could have beaten the table and listed the moves again to find out, and before the list skipped
// the filter for owed cards with nothing owed.
[[gnu::flatten]] void playRandomMoveListingTwice(State& state) {
  const unsigned seat = state.getNextPlayerIndex();
  const CardCollection required = state.getRequiredCollection();
  const CardCollection owed =
      state.getCollection(seat).contains(required) ? required : CardCollection();
  StaticVector<CardCollection, State::MostPrunedMoves> moves;
  state.findMoves(
      seat,
      [&](const Action& move) {
        if (move.getCollection().contains(owed)) moves.push_back(move.getCollection());
      },
      find_optimized_tag());
  if (moves.empty()) return state.pass(seat);

  std::uniform_int_distribution<unsigned> choose(0, moves.size() - 1);
  // `play` refuses what the engine's move refuses, and its pass lists the moves once more.
  state.play(seat, Action(moves[moves.size() == 1 ? 0 : choose(ThreadRandom::get().playout)]));
}

// Each game must come out as the engine's does, or the comparison means nothing.
void playoutsListingTwice(benchmark::State& run) {
  for (std::uint32_t deal = 0; deal < 256; ++deal) {
    State engine = freshDeal(deal);
    State before = engine;
    setRandomSeed(deal);
    while (!engine.isOver()) engine.playRandomMove();
    setRandomSeed(deal);
    while (!before.isOver()) playRandomMoveListingTwice(before);
    if (engine != before) return run.SkipWithError("the two ways of moving played apart");
  }
  setRandomSeed(std::nullopt);
  randomGames<[](State& state) { playRandomMoveListingTwice(state); }>(run);
}
BENCHMARK(playoutsListingTwice);

// Items are iterations, in trees of about the size that a move at the table grows. Each thread is
// one worker; at the table they all stop by the clock, so here none waits for another either.
void searchIterationsBy(benchmark::State& run, Reward reward) {
  constexpr unsigned Iterations = 9000;
  const auto oneTree = Parameter::forIterations(1, 1, Iterations);
  unsigned deal = 0;
  for (auto _ : run) {
    benchmark::DoNotOptimize(searchMove(freshDeal(deal), oneTree, deal, reward));
    ++deal;
  }
  run.SetItemsProcessed(run.iterations() * Iterations);
}

void searchIterations(benchmark::State& run) { searchIterationsBy(run, Reward::Outcome); }
BENCHMARK(searchIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(searchIterations)->Threads(4)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same trees, weighed by the points alone as they once were.
void searchIterationsCountingPoints(benchmark::State& run) {
  searchIterationsBy(run, Reward::Points);
}
BENCHMARK(searchIterationsCountingPoints)->Unit(benchmark::kMillisecond);

// From the request to the move, which should take no more than 125 ms.
void requestFor110Milliseconds(benchmark::State& run) {
  unsigned deal = 0;
  std::chrono::milliseconds slowest{};
  for (auto _ : run) {
    const auto ai = createAi(Parameter::forTime(std::chrono::milliseconds(110)));
    ai->computeMove(freshDeal(deal++));
    ai->wait();
    slowest = std::max(slowest, ai->getElapsedTime());
  }
  run.counters["slowest_ms"] = static_cast<double>(slowest.count());
}
BENCHMARK(requestFor110Milliseconds)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine_mrvk::thirteen
