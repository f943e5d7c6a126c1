#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace bridge {

using StringMap = std::map<std::string, std::string>;

class Value;
struct Member;

// Named values, which a host receives as one JSON object.
struct Object {
  std::vector<Member> members;

  // Null if there is no member of that name.
  const Value* find(std::string_view name) const;

  // The argument at `position`, from 1, of a call whose arguments were packed into this object.
  // It is empty if the call had fewer.
  const Value& argument(unsigned position) const;
};

// Texts by name, which a host receives as a hash table in place of a JSON object.
struct Table {
  StringMap entries;
};

// How a signature spells each type that can cross the bridge.
template <class T>
inline constexpr std::string_view TypeCode;
template <>
inline constexpr std::string_view TypeCode<void> = "V";
template <>
inline constexpr std::string_view TypeCode<int> = "I";
template <>
inline constexpr std::string_view TypeCode<float> = "F";
template <>
inline constexpr std::string_view TypeCode<double> = "D";
template <>
inline constexpr std::string_view TypeCode<bool> = "Z";
template <>
inline constexpr std::string_view TypeCode<std::string> = "Ljava/lang/String;";
template <>
inline constexpr std::string_view TypeCode<Object> = "Lorg/json/JSONObject;";
template <>
inline constexpr std::string_view TypeCode<Table> = "Ljava/util/Hashtable;";

// One typed parameter or result of a call to a host, or nothing. It copies what it is given.
class Value {
public:
  Value() = default;
  // These are defined below `Member`: clang 14 wants it complete wherever the variant is built.
  Value(int number);
  Value(float number);
  Value(double number);
  Value(bool flag);
  Value(const char* text);
  Value(std::string text);
  Value(Object object);
  Value(Table table);

  // An object whose members are the map's pairs.
  Value(const StringMap& pairs);

  // Zero, false or empty unless the value is a `T`.
  template <class T>
  T as() const {
    const T* value = std::get_if<T>(&held_);
    return value ? *value : T{};
  }

  // Empty for an empty value.
  std::string_view typeCode() const;

  // Writes the value in the manner of JSON, for the log. Nothing is escaped.
  friend std::ostream& operator<<(std::ostream& out, const Value& value);

private:
  std::variant<std::monostate, int, float, double, bool, std::string, Object, Table> held_;
};

struct Member {
  std::string name;
  Value value;
};

inline Value::Value(int number) : held_(number) {}
inline Value::Value(float number) : held_(number) {}
inline Value::Value(double number) : held_(number) {}
inline Value::Value(bool flag) : held_(flag) {}
inline Value::Value(const char* text) : held_(std::string(text)) {}
inline Value::Value(std::string text) : held_(std::move(text)) {}
inline Value::Value(Object object) : held_(std::move(object)) {}
inline Value::Value(Table table) : held_(std::move(table)) {}

// The parameters of a call. A null entry ends the list.
using ParameterList = std::vector<const Value*>;

// The one argument that a host's method receives for `parameters`: nothing for none, a single one
// as it is, and several as an object with the members "Param1", "Param2" and so on.
Value packArguments(const ParameterList& parameters);

// "(I)Z" for the type codes "I" and "Z".
std::string makeSignature(std::string_view argumentCode, std::string_view resultCode);

}  // namespace bridge
