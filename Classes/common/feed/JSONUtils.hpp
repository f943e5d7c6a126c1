#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "platform/stage/io/Boxed.hpp"
#include "platform/stage/io/Value.hpp"

// `text` with its control characters, quotation marks and backslashes written as \u00XX.
std::string convert_string(const std::string& text);

// Between JSON text and the stage's values.
class JSONUtils {
public:
  static JSONUtils& gI();

  // A list or a dictionary; null for anything else, and for text that is not JSON.
  stage::Value valueFromString(const std::string& text) const;
  bool parseJSONFromString(rapidjson::Document& document, const std::string& text) const;
  // Empty for null.
  std::string stringFromJSON(const rapidjson::Value& value) const;

  // Empty unless every element is of the kind; a whole number is no double.
  std::vector<int> vectorIntFromJSON(const rapidjson::Value& array) const;
  std::vector<double> vectorDoubleFromJSON(const rapidjson::Value& array) const;
  std::vector<bool> vectorBoolFromJSON(const rapidjson::Value& array) const;

  // The writers leave out what JSON has no form for. When that is everything in the outermost
  // container, they give the empty text.
  std::string JSONStringFromValue(const stage::Value& value) const;
  std::string JSONStringFromDictionary(const stage::ValueMap& dictionary) const;
  std::string JSONStringFromArray(const stage::ValueVector& list) const;
  // A boxed array ends at its first empty slot.
  std::string JSONStringFromParamsDictionary(const stage::BoxedDictionary* dictionary) const;
  std::string JSONStringFromParamsArray(const stage::BoxedArray* array) const;
};
