#include "Classes/common/feed/JSONLoad.hpp"

#include <rapidjson/document.h>

#include <algorithm>

using stage::Value;
using stage::ValueMap;
using stage::ValueVector;

namespace {

using Json = JSONLoad::Json;
using Type = Value::Type;

std::string textOf(Json string) { return {string.GetString(), string.GetStringLength()}; }

Value convert(Json json, int depth = 0) {
  if (json.IsBool()) return json.GetBool();
  if (json.IsInt()) return json.GetInt();
  if (json.IsNumber()) return json.GetDouble();
  if (json.IsString()) return textOf(json);
  if (json.IsNull() || depth == JSONLoad::MaxDepth) return {};
  if (json.IsArray()) {
    ValueVector list;
    for (Json element : json.GetArray()) list.push_back(convert(element, depth + 1));
    std::erase_if(list, [](const Value& element) { return element.isNull(); });
    return list;
  }
  ValueMap map;
  for (const auto& [name, member] : json.GetObject()) {
    map.emplace(textOf(name), convert(member, depth + 1));
  }
  std::erase_if(map, [](const auto& entry) { return entry.second.isNull(); });
  return map;
}

// Null unless it is of one of the `kinds`.
Value memberOf(Json object, const std::string& name, std::initializer_list<Type> kinds) {
  if (!object.IsObject() || !object.HasMember(name.c_str())) return {};
  Value member = convert(object[name.c_str()]);
  return std::ranges::count(kinds, member.type()) > 0 ? member : Value();
}

template <class Result, class Read>
Result elementsOf(Json object, const std::string& name, std::initializer_list<Type> kinds,
                  Read read) {
  Result result;
  for (const Value& element : JSONLoad::loadArray(object, name)) {
    if (std::ranges::count(kinds, element.type()) > 0) result.push_back((element.*read)());
  }
  return result;
}

}  // namespace

ValueMap JSONLoad::toDictionary(Json value) { return convert(value).asMap(); }

ValueVector JSONLoad::toArray(Json value) { return convert(value).asVector(); }

int JSONLoad::loadInt(Json object, Name name) {
  return memberOf(object, name, {Type::Int, Type::String}).asInt();
}

double JSONLoad::loadFloat(Json object, Name name) {
  return memberOf(object, name, {Type::Int, Type::Double}).asDouble();
}

std::string JSONLoad::loadString(Json object, Name name) {
  return memberOf(object, name, {Type::String}).asString();
}

bool JSONLoad::loadBool(Json object, Name name) {
  return memberOf(object, name, {Type::Bool}).asBool();
}

ValueVector JSONLoad::loadArray(Json object, Name name) {
  return memberOf(object, name, {Type::Vector}).asVector();
}

ValueMap JSONLoad::loadDictionary(Json object, Name name) {
  return memberOf(object, name, {Type::Map}).asMap();
}

ValueVector JSONLoad::loadArray_Int(Json object, Name name) {
  return elementsOf<ValueVector>(object, name, {Type::Int}, &Value::asInt);
}

ValueVector JSONLoad::loadArray_Float(Json object, Name name) {
  return elementsOf<ValueVector>(object, name, {Type::Int, Type::Double}, &Value::asDouble);
}

ValueVector JSONLoad::loadArray_String(Json object, Name name) {
  return elementsOf<ValueVector>(object, name, {Type::String}, &Value::asString);
}

ValueVector JSONLoad::loadArray_Bool(Json object, Name name) {
  return elementsOf<ValueVector>(object, name, {Type::Bool}, &Value::asBool);
}

std::vector<int> JSONLoad::loadArrayInt(Json object, Name name) {
  return elementsOf<std::vector<int>>(object, name, {Type::Int}, &Value::asInt);
}

std::vector<float> JSONLoad::loadArrayFloat(Json object, Name name) {
  return elementsOf<std::vector<float>>(object, name, {Type::Int, Type::Double}, &Value::asFloat);
}

std::vector<std::string> JSONLoad::loadArrayString(Json object, Name name) {
  return elementsOf<std::vector<std::string>>(object, name, {Type::String}, &Value::asString);
}

std::vector<bool> JSONLoad::loadArrayBool(Json object, Name name) {
  return elementsOf<std::vector<bool>>(object, name, {Type::Bool}, &Value::asBool);
}
