/*
 * Holds the game's services in one shared set of slots and lends them out as plain pointers.
 * Registering hands over ownership and replaces what the slot held, except for analytics, where
 * trackers add up. Ads and config fall back to a null service on first use, while audio and
 * message stay null until registered. A borrowed pointer is valid only until its slot is replaced
 * or cleared.
 */
#include "app/services/ServiceLocator.hpp"

#include "app/services/AdsBuilder.hpp"
#include "app/services/Factories.hpp"
#include "platform/stage/core/Shared.hpp"
#include "plugin/HalvorenPluginManager.hpp"

namespace morvantelisk {
namespace {

struct Slots {
  // Services unload their plugins as they end, so the manager must be the older of the two.
  Slots() { halvoren::plugin::HalvorenPluginManager::getInstance(); }

  // A slot apart from the two networks below: getAllAds() does not include it.
  std::unique_ptr<AdsInterface> ads;
  std::unique_ptr<AdsInterface> admob;
  std::unique_ptr<AdsInterface> unity;
  std::unique_ptr<AudioInterface> audio;
  std::unique_ptr<MessageInterface> message;
  std::unique_ptr<ConfigInterface> config;
  // Held by value, so getAnalytics() never returns null, and its pointer outlasts
  // deregisterAnalytics().
  MultiAnalytics analytics;
};

Slots& slots() { return stage::shared<Slots>(); }

}  // namespace

AdsInterface* ServiceLocator::getAds() {
  // Fills the slot, so later calls return the same object until another is registered.
  if (!slots().ads) registerAds(AdsBuilder(AdsBuilder::Type::Null).build());
  return slots().ads.get();
}

AnalyticsInterface* ServiceLocator::getAnalytics() { return &slots().analytics; }

ConfigInterface* ServiceLocator::getConfig() {
  if (!slots().config) registerConfig(ConfigFactory::create(ConfigFactory::Type::Null));
  return slots().config.get();
}

AudioInterface* ServiceLocator::getAudio() { return slots().audio.get(); }

MessageInterface* ServiceLocator::getMessage() { return slots().message.get(); }

std::vector<AdsInterface*> ServiceLocator::getAllAds() {
  // The order is the order of preference: AdMob supplies the banner and is asked first for
  // full-screen ads. Empty slots are kept as null, so callers must check each entry.
  return {slots().admob.get(), slots().unity.get()};
}

void ServiceLocator::registerAds(std::unique_ptr<AdsInterface> service) {
  slots().ads = std::move(service);
}

void ServiceLocator::registerAdsAdmob(std::unique_ptr<AdsInterface> service) {
  // The old service is destroyed here, when the new one already exists. A service that unloads its
  // plugin as it ends should therefore be deregistered before its successor is built.
  slots().admob = std::move(service);
}

void ServiceLocator::registerAdsUnity(std::unique_ptr<AdsInterface> service) {
  slots().unity = std::move(service);
}

void ServiceLocator::registerAudio(std::unique_ptr<AudioInterface> service) {
  slots().audio = std::move(service);
}

void ServiceLocator::registerMessage(std::unique_ptr<MessageInterface> service) {
  slots().message = std::move(service);
}

void ServiceLocator::registerConfig(std::unique_ptr<ConfigInterface> service) {
  slots().config = std::move(service);
}

void ServiceLocator::registerAnalytics(std::unique_ptr<AnalyticsInterface> tracker) {
  slots().analytics.addAnalytics(std::move(tracker));
}

void ServiceLocator::deregisterAds() {
  // Clears all three slots. The next getAds() puts a null service back, while the two networks
  // stay empty until registered again.
  for (auto* slot : {&slots().ads, &slots().admob, &slots().unity}) slot->reset();
}

// Assigning an empty list destroys the trackers, but the object that callers point to remains and
// accepts new ones.
void ServiceLocator::deregisterAnalytics() { slots().analytics = {}; }

void ServiceLocator::deregisterAudio() { slots().audio.reset(); }

void ServiceLocator::deregisterMessage() { slots().message.reset(); }

void ServiceLocator::deregisterConfig() { slots().config.reset(); }

}  // namespace morvantelisk
