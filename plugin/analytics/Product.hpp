#pragma once

#include <string>

#include "plugin/analytics/HitFields.hpp"

namespace halvoren::plugin::analytics {

// Something for sale, as a hit describes it. Only what was set is sent.
class Product {
public:
  Product& setId(const std::string& id) { return set("id", id); }
  Product& setName(const std::string& name) { return set("nm", name); }
  Product& setCategory(const std::string& category) { return set("ca", category); }
  Product& setPrice(float price) { return set("pr", floatText(price)); }

  // The product's parameters, each key behind `prefix`.
  Parameters build(const std::string& prefix) const;

  // As product `index` of a hit, and as product `index` of one of its impression lists.
  Parameters build(unsigned index) const;
  Parameters build(unsigned listIndex, unsigned index) const;

private:
  Product& set(const char* key, const std::string& value);

  Parameters params_;
};

// What the player did with the products of a hit.
class ProductAction {
public:
  static constexpr const char* ActionAdd = "add";
  static constexpr const char* ActionCheckout = "checkout";
  static constexpr const char* ActionClick = "click";
  static constexpr const char* ActionDetail = "detail";
  static constexpr const char* ActionPurchase = "purchase";

  explicit ProductAction(const std::string& action) { set(Field::ProductAction, action); }

  ProductAction& setProductActionList(const std::string& list) {
    return set(Field::ProductActionList, list);
  }
  ProductAction& setProductListSource(const std::string& source) {
    return set(Field::ProductListSource, source);
  }
  ProductAction& setTransactionId(const std::string& id) { return set(Field::TransactionId, id); }
  ProductAction& setTransactionRevenue(float revenue) {
    return set(Field::TransactionRevenue, floatText(revenue));
  }

  Parameters build() const { return params_; }

private:
  ProductAction& set(Field field, const std::string& value);

  Parameters params_;
};

}  // namespace halvoren::plugin::analytics
