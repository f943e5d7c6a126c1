// The test operations of `GoogleProtocolAnalytics`.

#include "plugin/CallFunction.hpp"
#include "plugin/analytics/GoogleProtocolAnalytics.hpp"
#include "plugin/analytics/HitBuilders.hpp"

namespace halvoren::plugin::analytics {
namespace {

using detail::callHost;

// The number tells the products apart in the hit that is sent: `sampleProduct(2, 3.0f)` gives
// "category2", "id2", "name2" and the price text "3".
Product sampleProduct(int number, float price) {
  const std::string suffix = std::to_string(number);
  Product product;
  product.setCategory("category" + suffix).setId("id" + suffix).setName("name" + suffix);
  return product.setPrice(price);
}

}  // namespace

void GoogleProtocolAnalytics::doTests() {
  testTrackScreenView();
  testTrackEvent();
  testTrackTiming();
  testTrackException();
  testTrackSocial();
  testCustomDimensionAndMetric();
  testEcommerceImpression();
  testEcommerceAction();
}

// The plainest case: nothing is set on the builder, so the hit holds just what the builder itself
// puts in.
void GoogleProtocolAnalytics::testTrackScreenView() {
  callHost(this, "_testTrackScreenView", HitBuilders::ScreenViewBuilder().build());
}

void GoogleProtocolAnalytics::testTrackEvent() {
  HitBuilders::EventBuilder hit("category", "action");
  callHost(this, "_testTrackEvent", hit.setLabel("label").setValue(1).build());
}

void GoogleProtocolAnalytics::testTrackTiming() {
  HitBuilders::TimingBuilder hit("category", "variable", 1);
  callHost(this, "_testTrackTiming", hit.setLabel("label").build());
}

void GoogleProtocolAnalytics::testTrackException() {
  HitBuilders::ExceptionBuilder hit;
  callHost(this, "_testTrackException", hit.setDescription("description").setFatal(true).build());
}

void GoogleProtocolAnalytics::testTrackSocial() {
  HitBuilders::SocialBuilder hit;
  hit.setNetwork("network").setAction("action").setTarget("target");
  callHost(this, "_testTrackSocial", hit.build());
}

// The metrics skip from 2 to 5, so the indices need not be consecutive, and 5.5 brings in a value
// that is not whole.
void GoogleProtocolAnalytics::testCustomDimensionAndMetric() {
  HitBuilders::ScreenViewBuilder hit;
  hit.setCustomMetric(1, 1.0f).setCustomMetric(2, 2.0f).setCustomMetric(5, 5.5f);
  hit.setCustomDimension(1, "dimension_1").setCustomDimension(2, "dimension_2");
  callHost(this, "_testCustomDimensionAndMetric", hit.build());
}

// Each list name comes twice, so the hit has both the first product of a list and a further one
// for a list already named. Products 0 and 1 belong to "impressionList0", 2 and 3 to
// "impressionList1".
void GoogleProtocolAnalytics::testEcommerceImpression() {
  HitBuilders::ScreenViewBuilder hit;
  hit.addImpression(sampleProduct(0, 1.5f), "impressionList0");
  hit.addImpression(sampleProduct(1, 2.5f), "impressionList0");
  hit.addImpression(sampleProduct(2, 3.0f), "impressionList1");
  hit.addImpression(sampleProduct(3, 4.0f), "impressionList1");
  callHost(this, "_testEcommerceImpression", hit.build());
}

void GoogleProtocolAnalytics::testEcommerceAction() {
  ProductAction purchase(ProductAction::ActionPurchase);
  purchase.setProductActionList("actionList").setProductListSource("listSource");
  // The revenue is a figure of its own and is not summed from the products: it is sent as "2",
  // though the two products below cost 1.5 and 2.
  purchase.setTransactionId("transactionId").setTransactionRevenue(2.0f);

  HitBuilders::ScreenViewBuilder hit;
  hit.addProduct(sampleProduct(0, 1.5f)).addProduct(sampleProduct(1, 2.0f));
  callHost(this, "_testEcommerceAction", hit.setProductAction(purchase).build());
}

}  // namespace halvoren::plugin::analytics
