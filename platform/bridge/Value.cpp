/*
 * Holds what crosses the bridge and spells its type. A call's parameters are packed into one
 * value, whose type code goes into the signature; a host that gets several reads them back by
 * position, through the same generated names.
 */
#include "platform/bridge/Value.hpp"

#include <algorithm>
#include <ostream>

namespace bridge {
namespace {

std::string argumentName(std::size_t position) { return "Param" + std::to_string(position); }

struct Printer {
  std::ostream& out;

  void operator()(std::monostate) const {}
  void operator()(bool flag) const { out << (flag ? "true" : "false"); }
  void operator()(const std::string& text) const { out << '"' << text << '"'; }
  // Goes through the constructor from a map, so a table prints as an object does.
  void operator()(const Table& table) const { out << Value(table.entries); }
  void operator()(const auto& number) const { out << number; }
  void operator()(const Object& object) const {
    out << '{';
    const char* separator = "";
    for (const auto& [name, value] : object.members) {
      // The first pass writes the empty separator and leaves ", " for the later ones.
      out << std::exchange(separator, ", ") << name << ": " << value;
    }
    out << '}';
  }
};

}  // namespace

const Value* Object::find(std::string_view name) const {
  const auto member = std::ranges::find(members, name, &Member::name);
  return member == members.end() ? nullptr : &member->value;
}

const Value& Object::argument(unsigned position) const {
  // One shared empty value, so that a reference can be returned even when nothing is found.
  static const Value nothing;
  const Value* value = find(argumentName(position));
  return value ? *value : nothing;
}

Value::Value(const StringMap& pairs) : held_(Object{}) {
  for (const auto& [name, text] : pairs) std::get<Object>(held_).members.push_back({name, text});
}

std::string_view Value::typeCode() const {
  // An empty value has the unspecialised code, which is empty, so a call without parameters begins
  // "()".
  return std::visit([]<class T>(const T&) { return TypeCode<T>; }, held_);
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
  std::visit(Printer{out}, value.held_);
  return out;
}

Value packArguments(const ParameterList& parameters) {
  Object packed;
  for (const Value* parameter : parameters) {
    if (!parameter) break;
    packed.members.push_back({argumentName(packed.members.size() + 1), *parameter});
  }
  if (packed.members.empty()) return {};
  // A null after the first parameter also leads here: {&a, nullptr, &b} packs only `a`, which then
  // goes unwrapped.
  if (packed.members.size() == 1) return *parameters.front();
  return packed;
}

std::string makeSignature(std::string_view argumentCode, std::string_view resultCode) {
  return std::string("(").append(argumentCode).append(")").append(resultCode);
}

}  // namespace bridge
