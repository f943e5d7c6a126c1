#pragma once

#include <optional>
#include <string>

namespace morvantelisk {

// What the store may answer for one data id.
struct DataRule {
  // The range of a number. Without one, any text will do.
  std::optional<std::pair<long long, long long>> range;
  std::string fallback;

  // `stored` if it keeps the rule, and else the fallback.
  const std::string& answer(const std::string* stored) const;
};

// Nothing for an id that is not in use.
std::optional<DataRule> findDataRule(unsigned id);

}  // namespace morvantelisk
