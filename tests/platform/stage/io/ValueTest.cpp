/*
 * Checks how a loosely typed value converts to each scalar and how property lists turn into such
 * values and back. Reading never fails outright: a wrong type, a missing key or a broken file
 * gives zero, null or an empty container, and a broken file is logged as well.
 */
#include "platform/stage/io/Value.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "platform/stage/io/PropertyList.hpp"
#include "tests/support/stage/LogCapture.hpp"

namespace stage {
namespace {

TEST(Value, ReadsAsAnyScalar) {
  // Numbers beyond an int are clamped, so 4000000000 gives INT_MAX. In text, asInt stops at the
  // point while asFloat reads on through the exponent: " 12.5e1 chips" gives 12 and 125. Empty
  // text is true, unlike null; "0" and "false" are false. A float is written with 7 decimals, a
  // double with 16.
  const struct {
    Value value;
    int asInt;
    float asFloat;
    bool asBool;
    std::string asString;
  } cases[] = {
      {{}, 0, 0, false, ""},
      {-7, -7, -7, true, "-7"},
      {std::uint8_t{200}, 200, 200, true, "200"},
      {4'000'000'000u, INT_MAX, 4e9f, true, "4000000000"},
      {0.5f, 0, 0.5f, true, "0.5000000"},
      {-1.1, -1, -1.1f, true, "-1.1000000000000001"},
      {-3e9, INT_MIN, -3e9f, true, "-3000000000.0000000000000000"},
      {true, 1, 1, true, "true"},
      {false, 0, 0, false, "false"},
      {" 12.5e1 chips", 12, 125, true, " 12.5e1 chips"},
      {"99999999999999999999", INT_MAX, 1e20f, true, "99999999999999999999"},
      {"0", 0, 0, false, "0"},
      {"false", 0, 0, false, "false"},
      {"", 0, 0, true, ""},
      {ValueVector{1, 2}, 0, 0, false, ""},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.asString);
    EXPECT_EQ(expected.value.asInt(), expected.asInt);
    EXPECT_EQ(expected.value.asFloat(), expected.asFloat);
    EXPECT_EQ(expected.value.asBool(), expected.asBool);
    EXPECT_EQ(expected.value.asString(), expected.asString);
  }
}

TEST(Value, AbsentAndMistypedContainersAreEmpty) {
  const Value value = ValueMap{{"Info", ValueMap{{"Code", 3}}}};
  EXPECT_EQ(value["Info"]["Code"].asInt(), 3);
  // Code holds an integer, and looking a key up in it gives null, so lookups can be chained
  // without checks.
  EXPECT_TRUE(value["Info"]["Code"]["deeper"].isNull());
  // Keys are matched by case, so "info" is absent here.
  EXPECT_TRUE(value["info"].asMap().empty());
  EXPECT_TRUE(value.asVector().empty());
}

TEST(PropertyList, ReadsEveryKindAndWritesItBack) {
  // Space counts inside a string but not inside an array: the string keeps its blank, while the
  // innermost array is empty.
  const ValueMap parsed = parsePropertyList(R"(<?xml version="1.0" encoding="UTF-8"?>
    <plist version="1.0"><dict>
      <key>text</key><!-- a remark --><string>Tới &amp; lui</string>
      <key>space</key><string> </string>
      <key>list</key><array><integer>-3</integer><real>2.5</real><true/><false/><array> </array></array>
      <key>inner</key><dict><key>empty</key><string/></dict>
    </dict></plist>)");
  const ValueMap expected{{"text", "Tới & lui"},
                          {"space", " "},
                          {"list", ValueVector{-3, 2.5, true, false, ValueVector{}}},
                          {"inner", ValueMap{{"empty", ""}}}};
  EXPECT_TRUE(parsed == expected);
  EXPECT_TRUE(parsePropertyList(writePropertyList(expected)) == expected);
}

TEST(PropertyList, SurvivesBrokenAndBottomlessFiles) {
  support::LogCapture log;
  EXPECT_TRUE(parsePropertyList("<plist><dict><key>a</key><string>cut").empty());
  EXPECT_TRUE(parsePropertyList("<plist><array/></plist>").empty());
  // One message for each refused document: the first is cut short, the second has no dictionary at
  // its root.
  EXPECT_EQ(log.messages().size(), 2u);

  // At this depth, a parser or a destructor that called itself for each level could run out of
  // stack.
  std::string opening, closing;
  for (int depth = 0; depth < 100'000; ++depth) {
    opening += "<array>";
    closing += "</array>";
  }
  const std::string deep = "<plist><dict><key>a</key>" + opening + closing + "</dict></plist>";
  EXPECT_TRUE(parsePropertyList(deep).at("a").isVector());
}

}  // namespace
}  // namespace stage
