#pragma once

#include <concepts>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "libraries/qv-library/src/Classes/utility/ToString.hpp"

namespace qv {

namespace detail {
template <class T>
concept requires_enum = std::is_enum_v<T>;
}

// How a value is stored as text. A number is read from the start of the text, and what follows it
// is ignored; `load` throws `std::invalid_argument` if there is none, `std::out_of_range` if it is
// too large.
template <class T>
struct DataTraits {
  static std::string store(T value) { return std::to_string(value); }

  static T load(const std::string& text) {
    if constexpr (std::same_as<T, bool>) {
      return text == "1";
    } else if constexpr (std::same_as<T, int>) {
      return std::stoi(text);
    } else if constexpr (std::same_as<T, long>) {
      return std::stol(text);
    } else if constexpr (std::same_as<T, long long>) {
      return std::stoll(text);
    } else if constexpr (std::same_as<T, unsigned long long>) {
      return std::stoull(text);
    } else if constexpr (std::unsigned_integral<T>) {
      // `stoul` reads "-1" as the largest unsigned long, which is out of range here too.
      const unsigned long value = std::stoul(text);
      if (value > std::numeric_limits<T>::max()) throw std::out_of_range("qv::DataTraits::load");
      return static_cast<T>(value);
    } else if constexpr (std::same_as<T, float>) {
      return std::stof(text);
    } else {
      return std::stod(text);
    }
  }
};

template <>
struct DataTraits<std::string> {
  static std::string store(std::string value) { return value; }
  static std::string load(std::string text) { return text; }
};

template <detail::requires_enum T>
struct DataTraits<T> {
  static std::string store(T value) { return DataTraits<int>::store(static_cast<int>(value)); }
  static T load(const std::string& text) { return static_cast<T>(DataTraits<int>::load(text)); }
};

// How the key arguments of a value are written: "___2" for the key 2, nothing for none.
template <class... Keys>
struct DataFormat {
  static std::string createKey(const Keys&... keys) {
    return (std::string() + ... + toString("___", keys));
  }
};

}  // namespace qv
