/*
 * Checks the conversion between JSON text and the game's values in both directions, together with
 * the readers that take single members from a parsed document. Input of the wrong kind yields a
 * null, empty or zero value rather than a failure, and values that cannot be written are left out
 * or yield an empty text.
 */
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <cmath>

#include "Classes/common/feed/JSONLoad.hpp"
#include "Classes/common/feed/JSONUtils.hpp"

namespace {

using namespace stage;
using testing::ElementsAre;
using testing::IsEmpty;

const JSONUtils Utils;

TEST(Json, TextBecomesValuesOfTheRightKinds) {
  EXPECT_EQ(Utils.valueFromString("[1, 5.0, 3000000000, true, null, {}, \"é\"]"),
            Value(ValueVector{1, 5.0, 3e9, true, ValueMap{}, "é"}));
  // The first of two equal keys counts. For c that is the null, which is then left out, so the
  // later 3 does not appear.
  EXPECT_EQ(Utils.valueFromString(R"({"a": 1, "a": {"b": 2}, "c": null, "c": 3})"),
            Value(ValueMap{{"a", 1}}));
  for (const char* text : {"", "42", "<html>", "{\"a\":}", "[1] x"}) {
    EXPECT_TRUE(Utils.valueFromString(text).isNull()) << text;
  }
  // Nesting this deep could exhaust the stack if the text were parsed with one call per level.
  EXPECT_TRUE(
      Utils.valueFromString(std::string(200'000, '[') + std::string(200'000, ']')).isVector());
}

TEST(Json, MemberReadersTakeTheirKindAndSurviveAnyOther) {
  rapidjson::Document document;
  ASSERT_TRUE(Utils.parseJSONFromString(
      document, R"({"mix": [1.5, 2, "x", true], "ints": [1, 2], "text": "12ab", "real": 2.5})"));
  EXPECT_EQ(JSONLoad::loadInt(document, "text"), 12);
  // A real number is not cut to 2, although text gives its leading digits.
  EXPECT_EQ(JSONLoad::loadInt(document, "real"), 0);
  EXPECT_EQ(JSONLoad::loadFloat(document, "text"), 0);
  EXPECT_EQ(JSONLoad::loadString(document["real"], "text"), "");
  EXPECT_THAT(JSONLoad::loadDictionary(document, "mix"), IsEmpty());
  EXPECT_EQ(JSONLoad::loadArray_Float(document, "mix"), (ValueVector{1.5, 2.0}));
  EXPECT_THAT(JSONLoad::loadArrayInt(document, "mix"), ElementsAre(2));
  EXPECT_THAT(JSONLoad::loadArrayString(document, "mix"), ElementsAre("x"));
  EXPECT_THAT(Utils.vectorIntFromJSON(document["ints"]), ElementsAre(1, 2));
  // Stricter than loadArray_Float above, which accepts the integer 2.
  EXPECT_THAT(Utils.vectorDoubleFromJSON(document["ints"]), IsEmpty());
  EXPECT_EQ(Utils.stringFromJSON(document["mix"]), R"([1.5,2,"x",true])");
}

TEST(Json, WhatIsWrittenIsJsonOrNothing) {
  const std::pair<Value, const char*> cases[] = {
      {ValueMap{}, "{}"},
      {ValueMap{{"a", 1u}}, ""},
      {ValueMap{{"q\"", "\t\\é"}}, R"({"q\u0022":"\u0009\u005cé"})"},
      {ValueVector{123456789.0f, 0.1, false, ValueVector{2}}, "[1.234568e+08,0.1,false,[2]]"},
      {ValueVector{std::nan(""), ValueMap{{"a", Value()}}, 1}, "[1]"},
      {7, ""},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Utils.JSONStringFromValue(value), text);

  // An empty box is skipped in a dictionary but ends an array, so 4 is not written.
  const BoxedDictionary boxed{
      {"z", {1.5f}}, {"skipped", {}}, {"a", {BoxedArray{{std::string("\"")}, {3}, {}, {4}}}}};
  EXPECT_EQ(Utils.JSONStringFromParamsDictionary(&boxed), R"({"z":1.500000,"a":["\u0022",3]})");
  EXPECT_EQ(Utils.JSONStringFromParamsArray(nullptr), "");
}

}  // namespace
