#pragma once

#include <string_view>

#include "app/services/AdsInterface.hpp"

// What screens ask of the ad networks. An empty slot is a network without ads.
namespace morvantelisk::ads {

// Named with no data each time the banner comes or goes, for what stands below it to follow.
inline constexpr std::string_view BannerMovedEvent = "banner_moved";

// The banner is the first network's.
void showBanner();
void hideBanner();
void hideAllBanners();
// How far the banner reaches down from the top of the screen, in points; 0 while it is hidden or
// without one.
float bannerHeight();

// The first network that has one ready, or null.
AdsInterface* findInterstitial();
AdsInterface* findRewardedVideo();

}  // namespace morvantelisk::ads
