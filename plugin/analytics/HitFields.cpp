#include "plugin/analytics/HitFields.hpp"

#include <array>
#include <locale>
#include <sstream>

namespace halvoren::plugin::analytics {
namespace {

// In the order of `Field`.
constexpr std::array FieldNames{"cd", "cm",  "t",   "pr",  "pa",  "pal", "pls", "ti",
                                "tr", "exd", "exf", "utv", "utt", "utc", "utl", "sn",
                                "sa", "st",  "ec",  "ea",  "el",  "ev",  "cd"};
static_assert(FieldNames.size() == static_cast<std::size_t>(Field::ScreenName) + 1);

std::string impressionListPrefix(unsigned listIndex) { return "&il" + std::to_string(listIndex); }

}  // namespace

std::string keyOf(Field field) {
  return std::string("&") + FieldNames.at(static_cast<std::size_t>(field));
}

std::string keyOf(Field field, unsigned index) { return keyOf(field) + std::to_string(index); }

std::string impressionNameKey(unsigned listIndex) { return impressionListPrefix(listIndex) + "nm"; }

std::string impressionProductPrefix(unsigned listIndex, unsigned index) {
  return impressionListPrefix(listIndex) + "pi" + std::to_string(index);
}

std::string floatText(float value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

}  // namespace halvoren::plugin::analytics
