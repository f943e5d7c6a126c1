#pragma once

#include <algorithm>
#include <cassert>
#include <functional>
#include <unordered_map>
#include <vector>

namespace mcts_mrvk::parallel {

// The vote among the trees' proposals.
template <class Action>
class MajorSelection {
public:
  using Hash = std::function<unsigned(const Action&)>;
  using Equal = std::function<bool(const Action&, const Action&)>;

  MajorSelection(Hash hash, Equal equal) : hash_(std::move(hash)), equal_(std::move(equal)) {}

  // The first of the most frequent `answers`, of which there must be at least one.
  const Action& choose(const std::vector<Action>& answers) const {
    assert(!answers.empty());
    std::unordered_map<Action, unsigned, Hash, Equal> votes(answers.size(), hash_, equal_);
    for (const Action& answer : answers) ++votes[answer];
    return *std::ranges::max_element(answers, {}, [&](const Action& a) { return votes[a]; });
  }

private:
  Hash hash_;
  Equal equal_;
};

}  // namespace mcts_mrvk::parallel
