#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "libraries/qv-library/src/Classes/data/DataTraits.hpp"

namespace qv {

using Words = std::vector<std::string>;

namespace detail {

class CommandPoolBase {
public:
  virtual ~CommandPoolBase() = default;

  // Runs the first command that `words` match; false if there is none.
  virtual bool process(const Words& words) const = 0;
};

}  // namespace detail

// Console commands that take the same `Arguments`. A pattern is upper-case words, of which each "%"
// stands for any word and makes it the next argument: {"ADD", "MONEY", "%"}.
template <class... Arguments>
class CommandPool : public detail::CommandPoolBase {
public:
  using Callback = std::function<void(const Arguments&...)>;

  CommandPool& addCommand(Words pattern, Callback callback) {
    commands_.emplace_back(std::move(pattern), std::move(callback));
    return *this;
  }

  bool process(const Words& words) const override {
    for (const auto& [pattern, callback] : commands_) {
      if (const auto arguments = match(pattern, words)) {
        std::apply(callback, *arguments);
        return true;
      }
    }
    return false;
  }

private:
  static std::optional<std::tuple<Arguments...>> match(const Words& pattern, const Words& words) {
    if (pattern.size() != words.size()) return std::nullopt;
    Words captured;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (pattern[i] == "%") {
        captured.push_back(words[i]);
      } else if (pattern[i] != words[i]) {
        return std::nullopt;
      }
    }
    try {
      [[maybe_unused]] std::size_t next = 0;
      return std::tuple<Arguments...>{DataTraits<Arguments>::load(captured.at(next++))...};
    } catch (const std::logic_error&) {  // too few words, or one that is no number
      return std::nullopt;
    }
  }

  std::vector<std::pair<Words, Callback>> commands_;
};

}  // namespace qv
