/*
 * Builds analytics hits as maps from parameter key to text. A common base collects parameters,
 * products, impressions and an action, and each derived builder adds setters for the fields of its
 * hit type. Nothing is numbered or merged until `build`, which flattens the collected contents
 * into a new map and leaves the builder as it was, so it can be extended and built again.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plugin/analytics/HitFields.hpp"
#include "plugin/analytics/Product.hpp"

namespace halvoren::plugin::analytics {

// Everything that a builder has collected.
struct HitContents {
  // Starts with the hit type, put there by the builder's constructor.
  Parameters params;
  // While this is empty, no action keys are written.
  std::optional<ProductAction> productAction;
  std::vector<Product> products;
  std::map<std::string, std::vector<Product>> impressions;  // by list name

  // One map of it all. Products are numbered from 1 as they were added, impression lists by name;
  // they and the action win over a plain parameter with the same key.
  Parameters flatten() const;
};

// Builders of analytics hits, one for each type of hit. They are plain values whose setters chain.
// Nothing is validated or escaped.
struct HitBuilders {
  // What every type of hit may carry.
  template <class Builder>
  class Internal {
  public:
    // The last value for a key wins. A key that a product, impression or action also writes is
    // overridden in `build`, whatever the order of the calls.
    Builder& set(const std::string& key, const std::string& value) {
      contents_.params[key] = value;
      return self();
    }
    // Replaces the type that the constructor chose, while the setters on offer stay those of the
    // builder.
    Builder& setHitType(const std::string& type) { return set(Field::HitType, type); }
    // The index becomes part of the key, so different indexes stand side by side and a repeated
    // one replaces its value.
    Builder& setCustomDimension(unsigned index, const std::string& value) {
      return set(keyOf(Field::CustomDimension, index), value);
    }
    Builder& setCustomMetric(unsigned index, float value) {
      return set(keyOf(Field::CustomMetric, index), floatText(value));
    }
    // Stores a copy: changes made to the caller's product afterwards don't reach the hit. Adding
    // the same product twice gives it two numbers.
    Builder& addProduct(const Product& product) {
      contents_.products.push_back(product);
      return self();
    }
    // The first product under a name creates its list; later ones with the same name join it in
    // order.
    Builder& addImpression(const Product& product, const std::string& listName) {
      contents_.impressions[listName].push_back(product);
      return self();
    }
    // Replaces any earlier action.
    Builder& setProductAction(const ProductAction& action) {
      contents_.productAction = action;
      return self();
    }

    Parameters build() const { return contents_.flatten(); }

  protected:
    // Protected, so that only a derived builder can supply the type.
    explicit Internal(const char* hitType)
        : contents_{.params = {{keyOf(Field::HitType), hitType}}} {}

    // Shorthand for the derived setters. It is protected, so outside callers go through the string
    // overload.
    Builder& set(Field field, const std::string& value) { return set(keyOf(field), value); }

  private:
    // The cast holds only if `Builder` is the very class that derives from this base, as in
    // `EventBuilder : Internal<EventBuilder>`. It lets a common setter be followed by a specific
    // one, such as `addProduct(p).setLabel(text)`.
    Builder& self() { return static_cast<Builder&>(*this); }

    HitContents contents_;
  };

  struct ScreenViewBuilder : Internal<ScreenViewBuilder> {
    ScreenViewBuilder() : Internal("screenview") {}
  };

  struct EventBuilder : Internal<EventBuilder> {
    EventBuilder() : Internal("event") {}
    EventBuilder(const std::string& category, const std::string& action);

    EventBuilder& setCategory(const std::string& text) { return set(Field::EventCategory, text); }
    EventBuilder& setAction(const std::string& text) { return set(Field::EventAction, text); }
    EventBuilder& setLabel(const std::string& text) { return set(Field::EventLabel, text); }
    // Numbers are sent as decimal text: 5 becomes "5".
    EventBuilder& setValue(int value) { return set(Field::EventValue, std::to_string(value)); }
  };

  struct ExceptionBuilder : Internal<ExceptionBuilder> {
    ExceptionBuilder() : Internal("exception") {}

    ExceptionBuilder& setDescription(const std::string& text) {
      return set(Field::ExceptionDescription, text);
    }
    // Written as a digit, unlike the words that the native ad builder uses for its flags.
    ExceptionBuilder& setFatal(bool fatal) { return set(Field::ExceptionFatal, fatal ? "1" : "0"); }
  };

  struct TimingBuilder : Internal<TimingBuilder> {
    TimingBuilder() : Internal("timing") {}
    TimingBuilder(const std::string& category, const std::string& variable, int value);

    TimingBuilder& setCategory(const std::string& text) { return set(Field::TimingCategory, text); }
    TimingBuilder& setVariable(const std::string& text) { return set(Field::TimingVariable, text); }
    TimingBuilder& setValue(int value) { return set(Field::TimingValue, std::to_string(value)); }
    TimingBuilder& setLabel(const std::string& text) { return set(Field::TimingLabel, text); }
  };

  struct SocialBuilder : Internal<SocialBuilder> {
    SocialBuilder() : Internal("social") {}

    SocialBuilder& setNetwork(const std::string& text) { return set(Field::SocialNetwork, text); }
    SocialBuilder& setAction(const std::string& text) { return set(Field::SocialAction, text); }
    SocialBuilder& setTarget(const std::string& text) { return set(Field::SocialTarget, text); }
  };
};

}  // namespace halvoren::plugin::analytics
