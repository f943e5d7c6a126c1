/*
 * Connects the game's state to the tree search. `createAi` wraps `searchMove` in a callable with
 * its seed fixed, `searchMove` turns the choice of reward into a type, and `search` puts the
 * strategies together and blocks until the trees' proposals are merged into one move.
 */
#include "engine/thirteen/Ai.hpp"

#include "engine/mcts/Backpropagation.hpp"
#include "engine/mcts/MajorSelection.hpp"
#include "engine/mcts/Selection.hpp"
#include "engine/mcts/TreeBuilder.hpp"
#include "engine/thirteen/RandomizedNodeCreator.hpp"

namespace engine_mrvk::thirteen {

bool canSearch(const State& state) {
  // A seat that has finished may be empty; only the others must hold cards.
  return !state.isOver() && std::ranges::all_of(Seats, [&](unsigned seat) {
    return state.isFinished(seat) || !state.getCollection(seat).empty();
  });
}

namespace {

struct PointsReward {
  float operator()(const State& state, unsigned seat) const {
    return static_cast<float>(state.getPoints(seat));
  }
};

template <class Reward>
Action search(const State& state, const Parameter& parameter, std::uint32_t seed) {
  using namespace mcts_mrvk;
  // Averages lie between 0 and 1, so this weighs heavily: a child with 25 of its parent's 100
  // visits gets a bonus of 2 * sqrt(ln 100 / 25), about 0.86.
  constexpr float Exploration = 2;

  auto builder = make_tree_builder(
      parallel::MajorSelection<Action>(&Action::hash, std::equal_to()), RandomizedNodeCreator(),
      selection::UpperConfidenceBound<SearchNode>(Exploration),
      backpropagation::MaximizeRewardDifference<SearchNode, normalizer::ApproxSigmoid, Reward>(),
      selection::SelectMaxChild<SearchNode>());
  builder.setTimeLimit(parameter.timeLimit);
  builder.setIterationLimit(parameter.iterationLimit);
  builder.setThreadCount(parameter.threadCount);
  builder.setTreesPerThread(parameter.treesPerThread);
  builder.setSeed(seed);
  return builder.computeActions(state, parameter.logger);
}

}  // namespace

Action searchMove(const State& state, const Parameter& parameter, std::uint32_t seed,
                  Reward reward) {
  assert(canSearch(state));
  return reward == Reward::Outcome
             ? search<mcts_mrvk::backpropagation::StateReward>(state, parameter, seed)
             : search<PointsReward>(state, parameter, seed);
}

// The callable keeps its own copy of `parameter`, so the caller's may be gone before the search
// runs.
std::unique_ptr<Ai> createAi(const Parameter& parameter) {
  // Drawn here, since the order in which threads would get round to it is anybody's guess.
  return std::make_unique<Ai>([parameter, seed = drawSeed()](const State& state) {
    return searchMove(state, parameter, seed);
  });
}

}  // namespace engine_mrvk::thirteen
