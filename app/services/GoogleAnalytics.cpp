/*
 * Forwards screens and events to the Google Analytics plugin, which is configured once in the
 * constructor and unloaded in the destructor. Game starts and ends have no call of their own here:
 * they become events with fixed categories. If the plugin did not load, reports are dropped.
 */
#include "app/services/GoogleAnalytics.hpp"

#include "BuildSettings.hpp"
#include "plugin/HalvorenPluginManager.hpp"
#include "plugin/analytics/GoogleProtocolAnalytics.hpp"

namespace morvantelisk {

using halvoren::plugin::AnalyticsPluginType;
using halvoren::plugin::HalvorenPluginManager;

GoogleAnalytics::GoogleAnalytics()
    : plugin_(
          HalvorenPluginManager::getInstance()->loadAnalyticsPlugin(AnalyticsPluginType::Google)) {
  if (!plugin_) return;
  plugin_->configureTracker(settings::AnalyticsTrackingId);
  plugin_->setLogLevel(halvoren::plugin::analytics::GALogLevel::Lowest);
}

GoogleAnalytics::~GoogleAnalytics() {
  HalvorenPluginManager::getInstance()->unloadAnalyticsPlugin(AnalyticsPluginType::Google);
}

void GoogleAnalytics::trackScreen(Text name) const {
  if (!plugin_) return;
  // Names the tracker before each report, so the report goes to this game's tracking id.
  plugin_->enableTracker(settings::AnalyticsTrackingId);
  plugin_->trackScreen(name);
}

void GoogleAnalytics::trackEvent(Text category, Text action, Text label, float value) const {
  if (!plugin_) return;
  plugin_->enableTracker(settings::AnalyticsTrackingId);
  // The plugin takes whole numbers: 2.9 is sent as 2, and NoValue as -1.
  plugin_->trackEvent(category, action, label, static_cast<int>(value));
}

void GoogleAnalytics::trackGameStart(Text action, Text label) const {
  trackEvent("game_start", action, label, 0);
}

void GoogleAnalytics::trackGameEnd(Text action, Text label, int score) const {
  // A float holds whole numbers exactly up to 16,777,216, so scores in that range arrive
  // unchanged.
  trackEvent("game_end", action, label, static_cast<float>(score));
}

}  // namespace morvantelisk
