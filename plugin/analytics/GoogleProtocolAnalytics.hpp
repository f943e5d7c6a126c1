#pragma once

#include <string>

#include "platform/bridge/Plugin.hpp"
#include "plugin/analytics/HitFields.hpp"

namespace halvoren::plugin::analytics {

// The host defines the levels beyond the first; they are handed to it unchanged.
enum class GALogLevel : int { Lowest = 0 };

// The typed face of the host class "AnalyticsGoogle". Main thread only.
class GoogleProtocolAnalytics : public bridge::Plugin {
public:
  using Plugin::Plugin;

  void configureTracker(const std::string& trackingId);
  void createTracker(const std::string& trackingId);
  void enableTracker(const std::string& trackingId);
  void setLogLevel(GALogLevel level);
  void setDryRun(bool dryRun);
  void enableAdvertisingTracking(bool enabled);

  void dispatchHits();
  void dispatchPeriodically(int interval);
  void stopPeriodicalDispatch();

  // Sets a parameter of the tracker, which goes with every later hit.
  void setParameter(const std::string& key, const std::string& value);
  void setScreenName(const std::string& name);

  void sendHit(const Parameters& hit);

  // Each of these sends one hit. A screen's name travels as a parameter of the tracker.
  void trackScreen(const std::string& name);
  void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                  int value);
  void trackException(const std::string& description, bool fatal);
  void trackTiming(const std::string& category, int value, const std::string& variable,
                   const std::string& label);
  void trackSocial(const std::string& network, const std::string& action,
                   const std::string& target);
  void trackEcommerceTransactions(const std::string& id, const std::string& name,
                                  const std::string& category, float price);

  // Each test sends a fixed sample to the host's method of the same name behind an underscore, so
  // that a new host can be checked on its device. `doTests` runs them all.
  void doTests();
  void testTrackScreenView();
  void testTrackEvent();
  void testTrackTiming();
  void testTrackException();
  void testTrackSocial();
  void testCustomDimensionAndMetric();
  void testEcommerceImpression();
  void testEcommerceAction();
};

}  // namespace halvoren::plugin::analytics
