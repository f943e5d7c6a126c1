/*
 * Passes requests for ads on to the networks held by the service locator, which are looked up
 * afresh on each call. The banner shown and measured is the first slot's, while the finders walk
 * the slots in order. A shared flag records whether the banner is out.
 */
#include "app/services/Ads.hpp"

#include "app/services/ServiceLocator.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk::ads {
namespace {

AdsInterface* firstThat(bool (AdsInterface::*has)() const) {
  for (AdsInterface* network : ServiceLocator::getAllAds()) {
    if (network && (network->*has)()) return network;
  }
  return nullptr;
}

// The networks keep a hidden banner's size, so its place is known only from here.
bool bannerOut = false;

void setBannerOut(bool out) {
  if (out == bannerOut) return;
  // Set before the event goes out, so a listener that asks for bannerHeight() already gets the new
  // state. Showing a banner twice sends one event.
  bannerOut = out;
  stage::events().dispatch(BannerMovedEvent);
}

}  // namespace

void showBanner() {
  // The list has two entries even when nothing is registered, so front() is valid and an empty
  // slot shows up as null.
  AdsInterface* first = ServiceLocator::getAllAds().front();
  if (!first) return;
  first->showBannerAd();
  setBannerOut(true);
}

void hideBanner() {
  if (AdsInterface* first = ServiceLocator::getAllAds().front()) first->hideBannerAd();
  setBannerOut(false);
}

void hideAllBanners() {
  for (AdsInterface* network : ServiceLocator::getAllAds()) {
    if (network) network->hideBannerAd();
  }
  setBannerOut(false);
}

float bannerHeight() {
  AdsInterface* first = ServiceLocator::getAllAds().front();
  return first && bannerOut ? first->getBannerAdSize().height : 0;
}

AdsInterface* findInterstitial() { return firstThat(&AdsInterface::hasInterstitialAd); }

AdsInterface* findRewardedVideo() { return firstThat(&AdsInterface::hasRewardedVideo); }

}  // namespace morvantelisk::ads
