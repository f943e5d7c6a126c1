#include "app/services/Ads.hpp"

#include "app/services/ServiceLocator.hpp"

namespace morvantelisk::ads {
namespace {

AdsInterface* firstThat(bool (AdsInterface::*has)() const) {
  for (AdsInterface* network : ServiceLocator::getAllAds()) {
    if (network && (network->*has)()) return network;
  }
  return nullptr;
}

}  // namespace

void showBanner() {
  if (AdsInterface* first = ServiceLocator::getAllAds().front()) first->showBannerAd();
}

void hideBanner() {
  if (AdsInterface* first = ServiceLocator::getAllAds().front()) first->hideBannerAd();
}

void hideAllBanners() {
  for (AdsInterface* network : ServiceLocator::getAllAds()) {
    if (network) network->hideBannerAd();
  }
}

float bannerHeight() {
  AdsInterface* first = ServiceLocator::getAllAds().front();
  return first ? first->getBannerAdSize().height : 0;
}

AdsInterface* findInterstitial() { return firstThat(&AdsInterface::hasInterstitialAd); }

AdsInterface* findRewardedVideo() { return firstThat(&AdsInterface::hasRewardedVideo); }

}  // namespace morvantelisk::ads
