/*
 * Maps service types to new objects that the caller owns.
 */
#include "app/services/Factories.hpp"

#include "app/services/CommonAudio.hpp"
#include "app/services/GoogleAnalytics.hpp"

namespace morvantelisk {

std::unique_ptr<AudioInterface> AudioFactory::create(Type type) {
  return type == Type::Common ? std::make_unique<CommonAudio>() : nullptr;
}

// Never null: a type other than Google gets the tracker that ignores everything.
std::unique_ptr<AnalyticsInterface> AnalyticsFactory::create(Type type) {
  if (type == Type::Google) return std::make_unique<GoogleAnalytics>();
  return std::make_unique<NullAnalytics>();
}

std::unique_ptr<ConfigInterface> ConfigFactory::create(Type type) {
  // Both known types give the same store of defaults, so reading a key without a default throws.
  return type == Type::Null || type == Type::Local ? std::make_unique<NullConfig>() : nullptr;
}

}  // namespace morvantelisk
