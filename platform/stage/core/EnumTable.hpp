#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace stage {

namespace enum_table {

// The enumerations that tables are kept for name their values from 0 on, and far fewer than this.
inline constexpr std::size_t MostEnumerators = 128;

// Whether `Value` is one of the names of its enumeration. The compiler writes the template argument
// at the end of the function's signature: by its name if it has one, "ns::Enum::Name", and as a
// cast, "(ns::Enum)4", if not. Only a name in an anonymous namespace holds a parenthesis too, and
// a name follows it: "(anonymous namespace)::Enum::Name". That holds for an enumeration in a
// namespace or in a class, with gcc 12 and clang 14; clang writes even a named value of one that
// is declared in a class template as a cast, "(Holder<3>::Inner)0", so it finds no name there.
template <auto Value>
consteval bool isNamed() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::string_view argument = signature.substr(signature.rfind("= ") + 2);
  const std::size_t closing = argument.rfind(')');
  return closing == std::string_view::npos || argument[closing + 1] == ':';
}

template <class Enum, std::size_t... Values>
consteval std::size_t countNames(std::index_sequence<Values...>) {
  static_assert(std::is_enum_v<Enum> && !std::is_convertible_v<Enum, int>, "a scoped enumeration");
  constexpr std::array<bool, sizeof...(Values)> named{isNamed<static_cast<Enum>(Values)>()...};
  static_assert(named[0],
                "no name of the enumeration can be seen: it has none, or it is declared in a "
                "class template, whose values clang writes as casts; declare it in a namespace");
  std::size_t count = 0;
  while (count < named.size() && named[count]) ++count;
  for (std::size_t value = count; value < named.size(); ++value) {
    if (named[value]) throw "a table needs an enumeration whose values run from 0 without a gap";
  }
  if (count == named.size()) throw "the enumeration has more names than a table is kept for";
  return count;
}

}  // namespace enum_table

// How many values a scoped enumeration names, counted by the compiler from its declaration.
template <class Enum>
inline constexpr std::size_t EnumeratorCount =
    enum_table::countNames<Enum>(std::make_index_sequence<enum_table::MostEnumerators>());

// A value for each value of an enumeration, written beside the value that it is for. The table is
// built by the compiler, which counts the enumeration's values itself and refuses a table whose
// entries are missing or out of the enumeration's order, so a list cannot slip against the names
// it stands for, nor miss one that is added to them:
//
//   constexpr EnumTable<LogLevel, const char*> Names{{
//       {LogLevel::Debug, "debug"}, {LogLevel::Info, "info"}, ...}};
template <class Enum, class Value>
class EnumTable {
public:
  static constexpr std::size_t Count = EnumeratorCount<Enum>;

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
