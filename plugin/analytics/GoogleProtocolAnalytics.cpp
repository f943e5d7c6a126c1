/*
 * Drives the host's analytics tracker. Configuration and dispatch calls go straight to the host,
 * while the track methods describe one hit with a builder, flatten it to a map of strings and pass
 * it to `sendHit`. Screen names take another path: they are set on the tracker, not put in the
 * hit.
 */
#include "plugin/analytics/GoogleProtocolAnalytics.hpp"

#include "plugin/CallFunction.hpp"
#include "plugin/analytics/HitBuilders.hpp"

namespace halvoren::plugin::analytics {

using detail::callHost;

void GoogleProtocolAnalytics::configureTracker(const std::string& trackingId) {
  callHost(this, "configureTracker", trackingId);
}

void GoogleProtocolAnalytics::createTracker(const std::string& trackingId) {
  callHost(this, "createTracker", trackingId);
}

void GoogleProtocolAnalytics::enableTracker(const std::string& trackingId) {
  callHost(this, "enableTracker", trackingId);
}

void GoogleProtocolAnalytics::setLogLevel(GALogLevel level) {
  callHost(this, "setLogLevel", static_cast<int>(level));
}

void GoogleProtocolAnalytics::setDryRun(bool dryRun) { callHost(this, "setDryRun", dryRun); }

void GoogleProtocolAnalytics::enableAdvertisingTracking(bool enabled) {
  callHost(this, "enableAdvertisingTracking", enabled);
}

void GoogleProtocolAnalytics::dispatchHits() { callHost(this, "dispatchHits"); }

void GoogleProtocolAnalytics::dispatchPeriodically(int interval) {
  callHost(this, "dispatchPeriodically", interval);
}

void GoogleProtocolAnalytics::stopPeriodicalDispatch() { callHost(this, "stopPeriodicalDispatch"); }

void GoogleProtocolAnalytics::setParameter(const std::string& key, const std::string& value) {
  callHost(this, "setParameter", key, value);
}

void GoogleProtocolAnalytics::setScreenName(const std::string& name) {
  setParameter(keyOf(Field::ScreenName), name);
}

void GoogleProtocolAnalytics::sendHit(const Parameters& hit) { callHost(this, "sendHit", hit); }

void GoogleProtocolAnalytics::trackScreen(const std::string& name) {
  // Must precede the hit, which holds only its type and would otherwise go out under the previous
  // screen name. The name then stays on the tracker and accompanies later events too.
  setScreenName(name);
  sendHit(HitBuilders::ScreenViewBuilder().build());
}

// Label and value are written even when empty or 0, so the hit holds both keys in any case.
void GoogleProtocolAnalytics::trackEvent(const std::string& category, const std::string& action,
                                         const std::string& label, int value) {
  sendHit(HitBuilders::EventBuilder(category, action).setLabel(label).setValue(value).build());
}

void GoogleProtocolAnalytics::trackException(const std::string& description, bool fatal) {
  sendHit(HitBuilders::ExceptionBuilder().setDescription(description).setFatal(fatal).build());
}

// The value comes second here but third in the builder's constructor; keep the two orders in mind
// when changing either.
void GoogleProtocolAnalytics::trackTiming(const std::string& category, int value,
                                          const std::string& variable, const std::string& label) {
  sendHit(HitBuilders::TimingBuilder(category, variable, value).setLabel(label).build());
}

void GoogleProtocolAnalytics::trackSocial(const std::string& network, const std::string& action,
                                          const std::string& target) {
  sendHit(
      HitBuilders::SocialBuilder().setNetwork(network).setAction(action).setTarget(target).build());
}

// Reports a purchase of one product. The hit is of the screen view type and has no name of its
// own, so it goes with whatever screen name the tracker holds. The product becomes number 1, and
// `id` is the product's id; no transaction id is set on the action.
void GoogleProtocolAnalytics::trackEcommerceTransactions(const std::string& id,
                                                         const std::string& name,
                                                         const std::string& category, float price) {
  HitBuilders::ScreenViewBuilder hit;
  hit.addProduct(Product().setId(id).setCategory(category).setName(name).setPrice(price));
  hit.setProductAction(ProductAction(ProductAction::ActionPurchase));
  sendHit(hit.build());
}

}  // namespace halvoren::plugin::analytics
