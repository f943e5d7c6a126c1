#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/services/ServiceLocator.hpp"

namespace support {

// A tracker that writes down screens by their names, and events as "category/action".
class RecordingAnalytics : public morvantelisk::NullAnalytics {
public:
  // Adds one to the running game, which owns it.
  static const std::vector<std::string>& install() {
    auto tracker = std::make_unique<RecordingAnalytics>();
    const auto& reports = tracker->reports_;
    morvantelisk::ServiceLocator::registerAnalytics(std::move(tracker));
    return reports;
  }

  void trackScreen(Text name) const override { reports_.push_back(name); }
  void trackEvent(Text category, Text action, Text, float) const override {
    reports_.push_back(category + "/" + action);
  }

private:
  mutable std::vector<std::string> reports_;
};

}  // namespace support
