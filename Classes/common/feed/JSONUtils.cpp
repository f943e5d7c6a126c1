#include "Classes/common/feed/JSONUtils.hpp"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "Classes/common/feed/JSONLoad.hpp"
#include "platform/stage/core/Shared.hpp"

namespace {

using namespace stage;

// Each `write` gives the empty text for what is to be left out.
std::string write(const Value& value);
std::string write(const Boxed& boxed);

std::string inQuotes(const std::string& text) { return '"' + convert_string(text) + '"'; }

// Room for any finite double in the formats below: "%f" of the largest has 309 digits before the
// point.
constexpr std::size_t LongestNumber = 400;

std::string printed(const char* format, double number) {
  std::array<char, LongestNumber> text{};
  if (std::isfinite(number)) std::snprintf(text.data(), text.size(), format, number);
  return text.data();
}

// `items` are each followed by a comma.
std::string enclosed(char open, std::string items, char close) {
  if (items.empty()) return "";
  items.back() = close;
  return open + items;
}

template <class Dictionary>
std::string writeMembers(const Dictionary& dictionary) {
  std::string items;
  for (const auto& [key, value] : dictionary) {
    if (const std::string text = write(value); !text.empty())
      items += inQuotes(key) + ':' + text + ',';
  }
  return enclosed('{', items, '}');
}

template <class List>
std::string writeElements(const List& list) {
  std::string items;
  for (const auto& element : list) {
    if (std::is_same_v<List, BoxedArray> && element.isNull()) break;
    if (const std::string text = write(element); !text.empty()) items += text + ',';
  }
  return enclosed('[', items, ']');
}

std::string write(const Value& value) {
  switch (value.type()) {
    case Value::Type::Int:
    case Value::Type::Bool: return value.asString();
    case Value::Type::Float: return printed("%.7g", value.asFloat());
    case Value::Type::Double: return printed("%.16g", value.asDouble());
    case Value::Type::String: return inQuotes(value.asString());
    case Value::Type::Vector:
      return value.asVector().empty() ? "[]" : writeElements(value.asVector());
    case Value::Type::Map: return value.asMap().empty() ? "{}" : writeMembers(value.asMap());
    default: return "";
  }
}

std::string write(const Boxed& boxed) {
  struct Writer {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const std::string& text) const { return inQuotes(text); }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(double number) const { return printed("%f", number); }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(const BoxedArray& array) const { return writeElements(array); }
    std::string operator()(const BoxedDictionary& members) const { return writeMembers(members); }
  };
  return std::visit(Writer{}, boxed.object);
}

template <class T>
std::vector<T> allOfKind(const rapidjson::Value& array) {
  if (!array.IsArray()) return {};
  std::vector<T> elements;
  for (const auto& element : array.GetArray()) {
    if (!element.Is<T>()) return {};
    elements.push_back(element.Get<T>());
  }
  return elements;
}

}  // namespace

std::string convert_string(const std::string& text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    std::array<char, 8> code{};
    const bool plain = byte >= ' ' && byte != '"' && byte != '\\';
    escaped.append(code.data(),
                   std::snprintf(code.data(), code.size(), plain ? "%c" : "\\u%04x", byte));
  }
  return escaped;
}

JSONUtils& JSONUtils::gI() { return shared<JSONUtils>(); }

Value JSONUtils::valueFromString(const std::string& text) const {
  rapidjson::Document document;
  if (!parseJSONFromString(document, text)) return {};
  if (document.IsArray()) return JSONLoad::toArray(document);
  return document.IsObject() ? JSONLoad::toDictionary(document) : Value();
}

bool JSONUtils::parseJSONFromString(rapidjson::Document& document, const std::string& text) const {
  // The parser that does not recurse survives any depth of nesting.
  return !document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError();
}

std::string JSONUtils::stringFromJSON(const rapidjson::Value& value) const {
  if (value.IsNull()) return "";
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value.Accept(writer);
  return buffer.GetString();
}

std::vector<int> JSONUtils::vectorIntFromJSON(const rapidjson::Value& array) const {
  return allOfKind<int>(array);
}

std::vector<double> JSONUtils::vectorDoubleFromJSON(const rapidjson::Value& array) const {
  return allOfKind<double>(array);
}

std::vector<bool> JSONUtils::vectorBoolFromJSON(const rapidjson::Value& array) const {
  return allOfKind<bool>(array);
}

std::string JSONUtils::JSONStringFromValue(const Value& value) const {
  return value.isVector() || value.isMap() ? write(value) : "";
}

std::string JSONUtils::JSONStringFromDictionary(const ValueMap& dictionary) const {
  return write(Value(dictionary));
}

std::string JSONUtils::JSONStringFromArray(const ValueVector& list) const {
  return write(Value(list));
}

std::string JSONUtils::JSONStringFromParamsDictionary(const BoxedDictionary* dictionary) const {
  return dictionary ? writeMembers(*dictionary) : "";
}

std::string JSONUtils::JSONStringFromParamsArray(const BoxedArray* array) const {
  return array ? writeElements(*array) : "";
}
