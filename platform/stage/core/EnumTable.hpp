#pragma once

#include <array>
#include <cstddef>

namespace stage {

// A value for each of the `Count` values of an enumeration, written beside the value that it is
// for. The table is built by the compiler, which refuses one whose entries are missing or out of
// the enumeration's order, so a list cannot slip against the names it stands for:
//
//   constexpr EnumTable<LogLevel, const char*, LogLevelCount> Names{{
//       {LogLevel::Debug, "debug"}, {LogLevel::Info, "info"}, ...}};
template <class Enum, class Value, std::size_t Count>
class EnumTable {
public:
  struct Entry {
    Enum key;
    Value value;
  };

  // A missing entry reaches here as a default one, whose key stands at the wrong place.
  consteval EnumTable(const Entry (&entries)[Count]) {
    for (std::size_t place = 0; place < Count; ++place) {
      if (static_cast<std::size_t>(entries[place].key) != place) {
        throw "each value of the enumeration needs its entry, in the enumeration's order";
      }
      values_[place] = entries[place].value;
    }
  }

  constexpr const Value& operator[](Enum key) const {
    return values_.at(static_cast<std::size_t>(key));
  }
  static constexpr std::size_t size() { return Count; }

private:
  std::array<Value, Count> values_{};
};

}  // namespace stage
