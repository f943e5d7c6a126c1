#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace stage {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;
using ValueMapIntKey = std::map<int, Value>;

// A value whose type is known only at run time, as property lists and JSON hold them. It comes from
// outside, so no reading ever fails: each `as` converts what it can and is zero or empty otherwise.
class Value {
public:
  enum class Type {
    Null,
    Byte,
    Int,
    Unsigned,
    Float,
    Double,
    Bool,
    String,
    Vector,
    Map,
    IntKeyMap
  };

  Value() = default;
  Value(std::uint8_t value) : held_(value) {}
  Value(int value) : held_(value) {}
  Value(unsigned value) : held_(value) {}
  Value(float value) : held_(value) {}
  Value(double value) : held_(value) {}
  Value(bool value) : held_(value) {}
  Value(const char* value) : held_(std::string(value)) {}
  Value(std::string value) : held_(std::move(value)) {}
  Value(ValueVector value) : held_(std::move(value)) {}
  Value(ValueMap value) : held_(std::move(value)) {}
  Value(ValueMapIntKey value) : held_(std::move(value)) {}

  Type type() const { return static_cast<Type>(held_.index()); }
  bool isNull() const { return type() == Type::Null; }
  bool isString() const { return type() == Type::String; }
  bool isVector() const { return type() == Type::Vector; }
  bool isMap() const { return type() == Type::Map; }

  // A string gives its leading number. `asInt` drops a fraction, and what is out of range becomes
  // the nearest number that fits.
  int asInt() const;
  float asFloat() const;
  double asDouble() const;

  // Zero, "0" and "false" are false; every other number and string is true.
  bool asBool() const;

  // A float is written with 7 decimals and a double with 16.
  std::string asString() const;

  const ValueVector& asVector() const;
  const ValueMap& asMap() const;
  const ValueMapIntKey& asIntKeyMap() const;

  // The entry of a map, or null if there is none or this is no map.
  const Value& operator[](std::string_view key) const;

  bool operator==(const Value& other) const;

private:
  std::variant<std::monostate, std::uint8_t, int, unsigned, float, double, bool, std::string,
               ValueVector, ValueMap, ValueMapIntKey>
      held_;
};

}  // namespace stage
