/*
 * Turns what a builder has collected into the single map that is sent, writing plain parameters
 * first so that products, the action and impressions can overwrite them.
 */
#include "plugin/analytics/HitBuilders.hpp"

namespace halvoren::plugin::analytics {

Parameters HitContents::flatten() const {
  Parameters hit = params;
  const auto overwrite = [&hit](const Parameters& source) {
    for (const auto& [key, value] : source) hit[key] = value;
  };

  for (unsigned index = 0; const Product& product : products) overwrite(product.build(++index));
  if (productAction) overwrite(productAction->build());
  // The map is sorted, so lists added as "b" then "a" are numbered 2 and 1. Product numbers start
  // again at 1 in each list.
  for (unsigned listIndex = 0; const auto& [name, list] : impressions) {
    hit[impressionNameKey(++listIndex)] = name;
    for (unsigned index = 0; const Product& product : list) {
      overwrite(product.build(listIndex, ++index));
    }
  }
  return hit;
}

// Delegates first, so that the hit type is already set.
HitBuilders::EventBuilder::EventBuilder(const std::string& category, const std::string& action)
    : EventBuilder() {
  setCategory(category).setAction(action);
}

HitBuilders::TimingBuilder::TimingBuilder(const std::string& category, const std::string& variable,
                                          int value)
    : TimingBuilder() {
  setCategory(category).setVariable(variable).setValue(value);
}

}  // namespace halvoren::plugin::analytics
