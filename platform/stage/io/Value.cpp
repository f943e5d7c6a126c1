/*
 * Converts a held value to whichever type is asked for. Numbers pass through `asDouble`, which
 * visits what is held, and then through `nearest`, which fits the result into the narrower type;
 * only a string read as an int takes a path of its own. Containers and map entries come back by
 * reference, either to what is held or to one shared empty object.
 */
#include "platform/stage/io/Value.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <sstream>
#include <type_traits>

namespace stage {
namespace {

constexpr int FloatDecimals = 7;
constexpr int DoubleDecimals = 16;

template <class T>
T nearest(double number) {
  // NaN would pass through the clamp unchanged, and casting it to an integer is undefined.
  if (std::isnan(number)) return 0;
  using Limits = std::numeric_limits<T>;
  return static_cast<T>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

// Streams ignore the C locale, in which the decimal point may be a comma.
double leadingNumber(const std::string& text) {
  double number = 0;
  std::istringstream(text) >> number;
  return number;
}

std::string fixed(double number, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << number;
  return text.str();
}

template <class T>
const T& orEmpty(const T* held) {
  static const T empty;
  return held ? *held : empty;
}

}  // namespace

int Value::asInt() const {
  // Only leading digits count here: "1e3" gives 1, while `asDouble` gives 1000 for it.
  if (const auto* text = std::get_if<std::string>(&held_)) {
    return nearest<int>(static_cast<double>(std::strtoll(text->c_str(), nullptr, 10)));
  }
  return nearest<int>(asDouble());
}

float Value::asFloat() const { return nearest<float>(asDouble()); }

double Value::asDouble() const {
  return std::visit(
      []<class T>(const T& held) -> double {
        if constexpr (std::is_arithmetic_v<T>) return held;
        if constexpr (std::is_same_v<T, std::string>) return leadingNumber(held);
        return 0;
      },
      held_);
}

bool Value::asBool() const {
  // Strings are compared as text, so "0.0" is true although the number 0.0 is false.
  if (const auto* text = std::get_if<std::string>(&held_)) return *text != "0" && *text != "false";
  return asDouble() != 0;
}

std::string Value::asString() const {
  // `type` is the index in the variant, so the enum and the variant must list their types in the
  // same order.
  switch (type()) {
    case Type::Byte:
    case Type::Int: return std::to_string(asInt());
    // Read directly, since `asInt` would cut anything above 2147483647 down to that.
    case Type::Unsigned: return std::to_string(std::get<unsigned>(held_));
    case Type::Float: return fixed(asDouble(), FloatDecimals);
    case Type::Double: return fixed(asDouble(), DoubleDecimals);
    case Type::Bool: return asBool() ? "true" : "false";
    case Type::String: return std::get<std::string>(held_);
    default: return {};
  }
}

const ValueVector& Value::asVector() const { return orEmpty(std::get_if<ValueVector>(&held_)); }

const ValueMap& Value::asMap() const { return orEmpty(std::get_if<ValueMap>(&held_)); }

const ValueMapIntKey& Value::asIntKeyMap() const {
  return orEmpty(std::get_if<ValueMapIntKey>(&held_));
}

const Value& Value::operator[](std::string_view key) const {
  const auto entry = asMap().find(key);
  return orEmpty(entry == asMap().end() ? nullptr : &entry->second);
}

// Written out, since defaulting it crashes clang 14.
bool Value::operator==(const Value& other) const { return held_ == other.held_; }

}  // namespace stage
