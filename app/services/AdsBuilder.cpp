/*
 * Turns the collected ids into a service of the chosen type. The ids are copied, so the builder
 * stays usable after build().
 */
#include "app/services/AdsBuilder.hpp"

#include "app/services/GoogleAds.hpp"
#include "app/services/UnityAds.hpp"

namespace morvantelisk {

std::unique_ptr<AdsInterface> AdsBuilder::build() const {
  switch (type_) {
    case Type::Null: return std::make_unique<NullAds>();
    case Type::AdMob:
      // The inner braces make a rotation of one ad unit, so a service built here reloads the same
      // id each time.
      return std::make_unique<GoogleAds>(GoogleAds::Ids{application_,
                                                        banner_,
                                                        nativeExpress_,
                                                        nativeAdvanced_,
                                                        {interstitial_},
                                                        {rewardedVideo_}});
    // Both Unity types build the same service.
    case Type::UnityAlternative:
    case Type::Unity:
      return std::make_unique<UnityAds>(
          application_, UnityAds::Placements{banner_, interstitial_, rewardedVideo_});
  }
  // Reached only by a value outside the enumeration, such as one cast from the number 7.
  return nullptr;
}

}  // namespace morvantelisk
