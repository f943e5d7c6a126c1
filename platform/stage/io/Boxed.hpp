#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace stage {

struct Boxed;
using BoxedArray = std::vector<Boxed>;
using BoxedDictionary = std::vector<std::pair<std::string, Boxed>>;

// One object of a parameter list, or an empty slot. Unlike a `Value` it converts nothing, and its
// dictionaries keep their keys in the order of insertion.
struct Boxed {
  // The braces keep clang 14 from asking, too early, whether the pair of a dictionary is complete.
  std::variant<std::monostate, std::string, int, float, double, bool, BoxedArray, BoxedDictionary>
      object{};

  bool isNull() const { return std::holds_alternative<std::monostate>(object); }
};

}  // namespace stage
