#pragma once

#include <string>

#include "platform/bridge/Host.hpp"

namespace desktop {

// A tracker that writes whatever it is told, hits included, to the debug log. Nothing leaves the
// machine.
class AnalyticsHost : public bridge::Host {
public:
  AnalyticsHost() : Host(bridge::Category::Analytics) {}

  std::optional<bridge::Value> invoke(const std::string& method, const std::string& signature,
                                      const bridge::Value& argument) override;
};

}  // namespace desktop
