/*
 * Turns the names and numbers of a hit into the texts it carries. A plain key is an ampersand and
 * a short code from the table, with an index behind it where a field is numbered. Impression keys
 * start from a common list prefix instead, since they hold the list's number in the middle.
 */
#include "plugin/analytics/HitFields.hpp"

#include <locale>
#include <sstream>

#include "platform/stage/core/EnumTable.hpp"

namespace halvoren::plugin::analytics {
namespace {

// The screen's name goes as a custom dimension.
constexpr stage::EnumTable<Field, const char*> FieldNames{{
    {Field::CustomDimension, "cd"},
    {Field::CustomMetric, "cm"},
    {Field::HitType, "t"},
    {Field::Product, "pr"},
    {Field::ProductAction, "pa"},
    {Field::ProductActionList, "pal"},
    {Field::ProductListSource, "pls"},
    {Field::TransactionId, "ti"},
    {Field::TransactionRevenue, "tr"},
    {Field::ExceptionDescription, "exd"},
    {Field::ExceptionFatal, "exf"},
    {Field::TimingVariable, "utv"},
    {Field::TimingValue, "utt"},
    {Field::TimingCategory, "utc"},
    {Field::TimingLabel, "utl"},
    {Field::SocialNetwork, "sn"},
    {Field::SocialAction, "sa"},
    {Field::SocialTarget, "st"},
    {Field::EventCategory, "ec"},
    {Field::EventAction, "ea"},
    {Field::EventLabel, "el"},
    {Field::EventValue, "ev"},
    {Field::ScreenName, "cd"},
}};

std::string impressionListPrefix(unsigned listIndex) { return "&il" + std::to_string(listIndex); }

}  // namespace

std::string keyOf(Field field) { return std::string("&") + FieldNames[field]; }

// `ScreenName` and `CustomDimension` share the code "cd", so the index alone tells them apart:
// "&cd" against "&cd1".
std::string keyOf(Field field, unsigned index) { return keyOf(field) + std::to_string(index); }

std::string impressionNameKey(unsigned listIndex) { return impressionListPrefix(listIndex) + "nm"; }

std::string impressionProductPrefix(unsigned listIndex, unsigned index) {
  return impressionListPrefix(listIndex) + "pi" + std::to_string(index);
}

std::string floatText(float value) {
  std::ostringstream text;
  // A new stream takes the global locale, which may write a decimal comma or group digits.
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

}  // namespace halvoren::plugin::analytics
