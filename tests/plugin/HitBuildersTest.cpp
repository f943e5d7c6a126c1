/*
 * Compares the complete parameter maps that the hit builders give, so that a parameter too many
 * fails as well as a missing or wrong one.
 */
#include "plugin/analytics/HitBuilders.hpp"

#include <gtest/gtest.h>

namespace halvoren::plugin::analytics {
namespace {

TEST(HitBuilders, NumberImpressionListsByNameAndProductsAsTheyWereAdded) {
  const Product chips = Product().setId("chips"), gems = Product().setId("gems");
  HitBuilders::ScreenViewBuilder hit;
  // List "b" is filled first, yet "a" becomes list 1. Within "b" the products keep their order,
  // gems before chips, and the same product added twice below is numbered twice.
  hit.addImpression(gems, "b").addImpression(gems, "a").addImpression(chips, "b");
  hit.addProduct(chips).addProduct(chips);

  const Parameters expected{{"&t", "screenview"},  {"&pr1id", "chips"},   {"&pr2id", "chips"},
                            {"&il1nm", "a"},       {"&il1pi1id", "gems"}, {"&il2nm", "b"},
                            {"&il2pi1id", "gems"}, {"&il2pi2id", "chips"}};
  EXPECT_EQ(hit.build(), expected);
}

TEST(HitBuilders, TheLastActionAndTheProductsWinOverPlainParameters) {
  HitBuilders::EventBuilder hit;
  hit.setProductAction(ProductAction(ProductAction::ActionAdd).setTransactionId("dropped"));
  // Replaces the earlier action whole, so its transaction id must leave no trace.
  hit.setProductAction(ProductAction(ProductAction::ActionCheckout));
  hit.addProduct(Product().setPrice(1.0f).setPrice(2.5f));
  // Set last and still overruled: the action and the products are written over plain parameters of
  // the same name. The hit type does replace the event's own.
  hit.set("&pa", "plain").set("&pr1pr", "plain").set("own", "kept").setHitType("other");

  const Parameters expected{
      {"&t", "other"}, {"&pa", "checkout"}, {"&pr1pr", "2.5"}, {"own", "kept"}};
  EXPECT_EQ(hit.build(), expected);
}

TEST(HitBuilders, WriteFloatsWithSixDigitsAtMost) {
  // Six significant digits, as printf's %g gives: 999999 still fits, while a million, or a value
  // below 0.0001, turns to an exponent.
  const std::pair<float, const char*> cases[]{{1.0f, "1"},
                                              {1234.5678f, "1234.57"},
                                              {999'999.0f, "999999"},
                                              {1e6f, "1e+06"},
                                              {0.00001f, "1e-05"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(HitBuilders::SocialBuilder().setCustomMetric(0, value).build().at("&cm0"), text);
  }
}

}  // namespace
}  // namespace halvoren::plugin::analytics
