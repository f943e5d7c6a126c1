// Opponents that count a freeze as what it costs them, beside opponents that count their points
// alone, to whom a freeze that nobody pays for costs nothing.

#include <benchmark/benchmark.h>

#include <cmath>
#include <thread>

#include "engine/thirteen/Ai.hpp"
#include "engine/thirteen/Rehearsal.hpp"
#include "engine/thirteen/StateBuilder.hpp"

namespace engine_mrvk::thirteen {
namespace {

using namespace std::chrono_literals;

constexpr unsigned FreezeRisks = 64;
constexpr unsigned FewCards = 4;

bool mayBeFrozen(const State& state) {
  const unsigned seat = state.getNextPlayerIndex();
  const bool mayPlay = state.getLegalMoves(seat).size() > 1;
  const bool nearlyOut = std::ranges::any_of(
      Seats, [&](unsigned other) { return state.getCollection(other).size() <= FewCards; });
  return state.getCollection(seat).size() == HandSize && mayPlay && nearlyOut;
}

// Seeded deals played on at random, but for one seat that passes for as long as it may, until that
// seat, still holding all thirteen cards, could play against an opponent who holds four or fewer.
std::vector<State> freezeRisks() {
  const Rehearsal seeded;
  std::vector<State> positions;
  while (positions.size() < FreezeRisks) {
    State state = StateBuilder(PointMode::CountCard).build();
    state.checkInstantWin(true, state.getNextPlayerIndex());
    // Not the leader, which would have to play.
    const unsigned sitter = seatAfter(state.getNextPlayerIndex());
    while (!state.isOver()) {
      if (state.getNextPlayerIndex() != sitter) {
        state.playRandomMove();
      } else if (mayBeFrozen(state)) {
        positions.push_back(state);
        break;
      } else if (state.getLegalMoves(sitter).front().isPass()) {
        state.applyAction(Action());
      } else {
        break;
      }
    }
  }
  return positions;
}

// The share of passes at 55 ms, which the seat pays for with a freeze unless somebody stops the
// opponent.
void passesBeforeAFreeze(benchmark::State& run) {
  const std::vector<State> positions = freezeRisks();
  const auto search = Parameter::forTime(55ms);
  for (auto _ : run) {
    unsigned byPoints = 0;
    unsigned byOutcome = 0;
    for (std::uint32_t seed = 0; seed < positions.size(); ++seed) {
      byPoints += searchMove(positions[seed], search, seed, Reward::Points).isPass();
      byOutcome += searchMove(positions[seed], search, seed, Reward::Outcome).isPass();
    }
    const auto percent = [&](unsigned count) { return 100.0 * count / positions.size(); };
    run.counters["positions"] = static_cast<double>(positions.size());
    run.counters["points_passes_%"] = percent(byPoints);
    run.counters["outcome_passes_%"] = percent(byOutcome);
  }
}
BENCHMARK(passesBeforeAFreeze)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// A mean and the half width of its 95% interval.
struct Estimate {
  double mean = 0;
  double halfWidth = 0;
};

Estimate estimate(const std::vector<double>& samples) {
  const double count = static_cast<double>(samples.size());
  double sum = 0;
  double squares = 0;
  for (const double sample : samples) {
    sum += sample;
    squares += sample * sample;
  }
  const double mean = sum / count;
  const double variance = (squares - count * mean * mean) / (count - 1);
  constexpr double Normal95 = 1.96;
  return {mean, Normal95 * std::sqrt(variance / count)};
}

constexpr unsigned Games = 1000;
constexpr unsigned Searcher = 1;  // Seat 0 would have the lucky hands on its side.

bool hasWon(const State& state, unsigned seat) {
  using enum PlayerRanking;
  const PlayerRanking ranking = state.getRanking(seat);
  return ranking == First || ranking == FirstWithFrozen || ranking == InstantWinner;
}

// One seat against three that count their points, over seeded deals: a seat that counts the
// outcome, and to compare it with, one that counts its points too. Each request grows the twenty
// trees of the default difficulty, on one thread so that games can run side by side. Forced moves
// are made without a search.
void gamesAgainstPointCounters(benchmark::State& run) {
  std::vector<State> deals;
  {
    const Rehearsal seeded;
    for (unsigned game = 0; game < Games; ++game) {
      deals.push_back(StateBuilder(PointMode::CountCard).build());
      deals.back().checkInstantWin(true, deals.back().getNextPlayerIndex());
    }
  }
  const auto search = Parameter::forIterations(1, 20, static_cast<unsigned>(run.range(0)));
  const Reward searcher = run.range(1) != 0 ? Reward::Outcome : Reward::Points;
  for (auto _ : run) {
    std::vector<double> outcomes(Games);
    std::vector<double> wins(Games);
    std::atomic<unsigned> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned worker = 0; worker < std::thread::hardware_concurrency() / 2; ++worker) {
      workers.emplace_back([&] {
        for (unsigned game; (game = next++) < Games;) {
          State state = deals[game];
          for (std::uint32_t move = 0; !state.isOver(); ++move) {
            const auto moves = state.getActions();
            const unsigned seat = state.getNextPlayerIndex();
            const Reward reward = seat == Searcher ? searcher : Reward::Points;
            state.applyAction(moves.size() == 1
                                  ? moves.front()
                                  : searchMove(state, search, game * 1000 + move, reward));
          }
          outcomes[game] = static_cast<double>(state.getOutcome(Searcher));
          wins[game] = hasWon(state, Searcher) ? 100 : 0;
        }
      });
    }
    workers.clear();
    const Estimate outcome = estimate(outcomes);
    const Estimate winRate = estimate(wins);
    run.counters["games"] = Games;
    run.counters["points"] = outcome.mean;
    run.counters["points_95"] = outcome.halfWidth;
    run.counters["wins_%"] = winRate.mean;
    run.counters["wins_95"] = winRate.halfWidth;
  }
}
BENCHMARK(gamesAgainstPointCounters)
    ->ArgNames({"tree_iterations", "outcome"})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace engine_mrvk::thirteen
