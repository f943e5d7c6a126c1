#pragma once

#include <map>
#include <string>

namespace halvoren::plugin::analytics {

// A hit, or a piece of one, as parameter keys and their texts.
using Parameters = std::map<std::string, std::string>;

// The parameters of a hit that we know by name.
enum class Field {
  CustomDimension,
  CustomMetric,
  HitType,
  Product,
  ProductAction,
  ProductActionList,
  ProductListSource,
  TransactionId,
  TransactionRevenue,
  ExceptionDescription,
  ExceptionFatal,
  TimingVariable,
  TimingValue,
  TimingCategory,
  TimingLabel,
  SocialNetwork,
  SocialAction,
  SocialTarget,
  EventCategory,
  EventAction,
  EventLabel,
  EventValue,
  ScreenName,
};

// "&ec" for the event category; "&cm12" for custom metric 12.
std::string keyOf(Field field);
std::string keyOf(Field field, unsigned index);

// "&il2nm", which names impression list 2; "&il2pi3", which begins the keys of its product 3.
std::string impressionNameKey(unsigned listIndex);
std::string impressionProductPrefix(unsigned listIndex, unsigned index);

// At most six significant digits and no trailing zeros, whatever the locale: "1.5", "2", "1e+06".
std::string floatText(float value);

}  // namespace halvoren::plugin::analytics
