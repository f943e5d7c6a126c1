#pragma once

#include <algorithm>
#include <future>
#include <vector>

#include "engine/Random.hpp"
#include "engine/mcts/Tree.hpp"

namespace mcts_mrvk {

// A whole search: each worker thread grows its trees one after another, each from a root of its
// own, and `Merge` chooses among their proposals. The workers share nothing that changes.
template <class Merge, class Creator, class Selection, class Backpropagation, class FinalSelection>
class TreeBuilder {
public:
  TreeBuilder(Merge merge, Creator creator, Selection selection, Backpropagation backpropagation,
              FinalSelection finalSelection)
      : merge_(std::move(merge)),
        creator_(std::move(creator)),
        selection_(std::move(selection)),
        backpropagation_(std::move(backpropagation)),
        finalSelection_(std::move(finalSelection)) {}

  // The time of one worker, shared out among its trees; the iterations of one tree.
  void setTimeLimit(std::chrono::milliseconds limit) { timeLimit_ = limit; }
  void setIterationLimit(unsigned limit) { iterationLimit_ = limit; }
  // Zero counts as one: however short the time, somebody must propose a move.
  void setThreadCount(unsigned count) { threadCount_ = std::max(count, 1u); }
  void setTreesPerThread(unsigned count) { treesPerThread_ = std::max(count, 1u); }
  // A search that the clock does not cut short depends on its seed alone.
  void setSeed(std::uint32_t seed) { seed_ = seed; }

  // The move for a `state` that is not terminal. A single worker runs on the calling thread.
  template <class State>
  typename State::Action computeActions(const State& state, const Logger& logger = {}) const {
    using Proposals = std::vector<typename State::Action>;
    const auto policy = threadCount_ == 1 ? std::launch::deferred : std::launch::async;

    std::vector<std::future<Proposals>> workers;
    for (unsigned worker = 0; worker < threadCount_; ++worker) {
      workers.push_back(std::async(policy, [&, worker] {
        engine_mrvk::ThreadRandom::get() = engine_mrvk::ThreadRandom(seed_ + worker);
        Proposals proposals(treesPerThread_);
        for (auto& proposal : proposals) proposal = growTree(creator_.createNode(state), logger);
        return proposals;
      }));
    }

    Proposals all;
    for (auto& worker : workers) std::ranges::copy(worker.get(), std::back_inserter(all));
    return merge_.choose(all);
  }

private:
  template <class Node>
  typename Node::Action growTree(Node root, const Logger& logger) const {
    const Tree<Node, Selection, Backpropagation, FinalSelection> tree(
        iterationLimit_, timeLimit_ / treesPerThread_, selection_, backpropagation_,
        finalSelection_);
    return tree.computeAction(std::move(root), logger);
  }

  Merge merge_;
  Creator creator_;
  Selection selection_;
  Backpropagation backpropagation_;
  FinalSelection finalSelection_;
  std::chrono::milliseconds timeLimit_{};
  unsigned iterationLimit_ = 0;
  unsigned threadCount_ = 1;
  unsigned treesPerThread_ = 1;
  std::uint32_t seed_ = engine_mrvk::drawSeed();
};

template <class... Strategies>
TreeBuilder<Strategies...> make_tree_builder(Strategies... strategies) {
  return TreeBuilder<Strategies...>(std::move(strategies)...);
}

}  // namespace mcts_mrvk
