#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "platform/stage/io/Value.hpp"

// Reads parsed JSON as the stage's values. Nothing fails: whatever is missing, null or of another
// kind reads as zero, false or empty, and is left out of lists and dictionaries.
class JSONLoad {
public:
  using Json = const rapidjson::Value&;
  using Name = const std::string&;

  // What is nested deeper than this is left out, so that no document can exhaust the stack.
  static constexpr int MaxDepth = 64;

  // Of two members with one name, the first counts.
  static stage::ValueMap toDictionary(Json value);
  static stage::ValueVector toArray(Json value);

  // These read the member `name` of `object`. `loadInt` also takes a string's leading number.
  static int loadInt(Json object, Name name);
  static double loadFloat(Json object, Name name);
  static std::string loadString(Json object, Name name);
  static bool loadBool(Json object, Name name);
  static stage::ValueVector loadArray(Json object, Name name);
  static stage::ValueMap loadDictionary(Json object, Name name);

  // These keep the elements of their kind. The floats take whole numbers too.
  static stage::ValueVector loadArray_Int(Json object, Name name);
  static stage::ValueVector loadArray_Float(Json object, Name name);
  static stage::ValueVector loadArray_String(Json object, Name name);
  static stage::ValueVector loadArray_Bool(Json object, Name name);
  static std::vector<int> loadArrayInt(Json object, Name name);
  static std::vector<float> loadArrayFloat(Json object, Name name);
  static std::vector<std::string> loadArrayString(Json object, Name name);
  static std::vector<bool> loadArrayBool(Json object, Name name);
};
