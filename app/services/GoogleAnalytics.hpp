#pragma once

#include "app/services/AnalyticsInterface.hpp"

namespace halvoren::plugin::analytics {
class GoogleProtocolAnalytics;
}

namespace morvantelisk {

// Sends screens and events, but no purchases, through the analytics plugin, if that has loaded.
class GoogleAnalytics : public NullAnalytics {
public:
  GoogleAnalytics();
  ~GoogleAnalytics() override;

  void trackScreen(Text name) const override;
  void trackEvent(Text category, Text action, Text label, float value) const final;
  void trackGameStart(Text action, Text label) const override;
  void trackGameEnd(Text action, Text label, int score) const override;

private:
  halvoren::plugin::analytics::GoogleProtocolAnalytics* plugin_;
};

}  // namespace morvantelisk
