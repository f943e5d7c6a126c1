/*
 * Gathers the ids of one ad network through chained setters and hands them to the service that
 * build() makes. The type is fixed at construction and decides which of the ids are used.
 */
#pragma once

#include <memory>
#include <string>

#include "app/services/AdsInterface.hpp"

namespace morvantelisk {

// Collects a network's account ids and makes its service. The setters chain.
class AdsBuilder {
public:
  enum class Type { Null = 0, AdMob = 1, UnityAlternative = 2, Unity = 3 };

  explicit AdsBuilder(Type type) : type_(type) {}

  AdsBuilder& setAppAdId(const std::string& id) { return set(application_, id); }
  AdsBuilder& setBannerAdId(const std::string& id) { return set(banner_, id); }
  AdsBuilder& setNativeExpressAdId(const std::string& id) { return set(nativeExpress_, id); }
  AdsBuilder& setNativeAdvancedAdId(const std::string& id) { return set(nativeAdvanced_, id); }
  AdsBuilder& setInterstitialAdId(const std::string& id) { return set(interstitial_, id); }
  AdsBuilder& setRewardedVideoId(const std::string& id) { return set(rewardedVideo_, id); }

  // Null for an unknown type.
  std::unique_ptr<AdsInterface> build() const;

private:
  // Returns the builder itself, not a copy, so a chain begun on a temporary must reach build()
  // within the same statement.
  AdsBuilder& set(std::string& field, const std::string& id) {
    field = id;
    return *this;
  }

  Type type_;
  // An id that was not set stays empty and is passed on as it is. The native ids are used for
  // AdMob alone.
  std::string application_;
  std::string banner_;
  std::string nativeExpress_;
  std::string nativeAdvanced_;
  std::string interstitial_;
  std::string rewardedVideo_;
};

}  // namespace morvantelisk
