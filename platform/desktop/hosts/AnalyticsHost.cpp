#include "platform/desktop/hosts/AnalyticsHost.hpp"

#include "platform/stage/core/Log.hpp"

namespace desktop {

std::optional<bridge::Value> AnalyticsHost::invoke(const std::string& method,
                                                   const std::string& signature,
                                                   const bridge::Value& argument) {
  // A tracker is only ever told things; it has no answers.
  if (!signature.ends_with(bridge::TypeCode<void>)) return std::nullopt;
  stage::log(stage::LogLevel::Debug, "analytics", method, '(', argument, ')');
  return bridge::Value();
}

}  // namespace desktop
