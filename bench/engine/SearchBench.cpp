// The search has a time budget, so its speed is the opponents' strength.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/Random.hpp"
#include "engine/thirteen/Ai.hpp"
#include "engine/thirteen/Rehearsal.hpp"
#include "engine/thirteen/StateBuilder.hpp"
#include "tests/support/stage/ThreadTime.hpp"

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

// The CPU time of this thread, which what else runs on the machine moves far less than the clock.
double threadSeconds() { return support::threadCpuTime().count(); }

// What a piece of work came to, and the CPU time that it took.
template <class Result>
struct Timed {
  Result result;
  double seconds;
};

template <class Work>
auto timed(Work&& work) {
  const double start = threadSeconds();
  auto result = work();
  return Timed<decltype(result)>{std::move(result), threadSeconds() - start};
}

// Two ways of doing one piece of work, timed in turns on the same inputs: the median, over the
// turns, of how many times longer the other way took than this one. Whatever else the machine is
// doing falls on both alike, so a figure of a few percent stands out of the noise that two separate
// runs have. Each way is given the turn's number, and times the work itself, not what it sets up
// for it; the results must agree, if `Agree`.
template <bool Agree, class Way, class Other>
void inTurns(benchmark::State& run, Way way, Other other) {
  std::vector<double> ratios;
  for (auto _ : run) {
    const auto turn = static_cast<std::uint32_t>(ratios.size());
    // Each goes first in every other turn, so that neither always finds the caches warm.
    decltype(way(turn)) mine{};
    decltype(other(turn)) theirs{};
    if (turn % 2 == 0) {
      mine = way(turn);
      theirs = other(turn);
    } else {
      theirs = other(turn);
      mine = way(turn);
    }
    if constexpr (Agree) {
      if (!(mine.result == theirs.result)) {
        return run.SkipWithError("the two ways came to different ends");
      }
    }
    ratios.push_back(theirs.seconds / mine.seconds);
  }
  std::ranges::nth_element(ratios, ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2));
  run.counters["times"] = ratios[ratios.size() / 2];
}

// The same random games, from the same deals and seed, played either way; they must come out alike,
// or the comparison means nothing.
template <auto move>
Timed<std::vector<State>> gamesOfTurn(std::uint32_t turn) {
  constexpr std::uint32_t Games = 128;
  std::vector<State> games;
  games.reserve(Games);
  for (std::uint32_t game = 0; game < Games; ++game)
    games.push_back(freshDeal(turn * Games + game));
  setRandomSeed(turn);
  auto played = timed([&] {
    for (State& state : games) {
      while (!state.isOver()) move(state);
    }
    return 0;
  });
  setRandomSeed(std::nullopt);
  return {std::move(games), played.seconds};
}

void playoutsAgainstListingTwice(benchmark::State& run) {
  freshDeal(0);
  inTurns<true>(run, gamesOfTurn<[](State& state) { state.playRandomMove(); }>,
                gamesOfTurn<[](State& state) { playRandomMoveListingTwice(state); }>);
}
BENCHMARK(playoutsAgainstListingTwice)->Iterations(400);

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

// The same trees, weighed by the outcome and by the points alone, as they once were.
void searchAgainstCountingPoints(benchmark::State& run) {
  const auto oneTree = Parameter::forIterations(1, 1, 9000);
  const auto byReward = [&](Reward reward) {
    return [&, reward](std::uint32_t deal) {
      return timed([&] { return searchMove(freshDeal(deal), oneTree, deal, reward); });
    };
  };
  inTurns<false>(run, byReward(Reward::Outcome), byReward(Reward::Points));
}
BENCHMARK(searchAgainstCountingPoints)->Iterations(80)->Unit(benchmark::kMillisecond);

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
