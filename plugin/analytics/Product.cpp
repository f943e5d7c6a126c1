/*
 * Gathers the parameters of products and product actions as texts, where setting a key again
 * replaces its value.
 */
#include "plugin/analytics/Product.hpp"

namespace halvoren::plugin::analytics {

Parameters Product::build(const std::string& prefix) const {
  Parameters prefixed;
  // The stored keys stay bare, so one product can be built for several places: "nm" becomes
  // "&pr1nm" or "&il2pi3nm".
  for (const auto& [key, value] : params_) prefixed[prefix + key] = value;
  return prefixed;
}

Parameters Product::build(unsigned index) const { return build(keyOf(Field::Product, index)); }

Parameters Product::build(unsigned listIndex, unsigned index) const {
  return build(impressionProductPrefix(listIndex, index));
}

Product& Product::set(const char* key, const std::string& value) {
  params_[key] = value;
  return *this;
}

ProductAction& ProductAction::set(Field field, const std::string& value) {
  params_[keyOf(field)] = value;
  return *this;
}

}  // namespace halvoren::plugin::analytics
