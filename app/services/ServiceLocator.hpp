#pragma once

#include <memory>
#include <vector>

#include "app/services/AdsInterface.hpp"
#include "app/services/AnalyticsInterface.hpp"
#include "app/services/AudioInterface.hpp"

namespace morvantelisk {

class ConfigInterface;
class MessageInterface;

// Owns the services, one to a slot, until they are replaced or the game ends. Main thread only.
class ServiceLocator {
public:
  // These three are never null: an empty slot is filled with a service that does nothing.
  static AdsInterface* getAds();
  static AnalyticsInterface* getAnalytics();
  static ConfigInterface* getConfig();

  // Null until one is registered.
  static AudioInterface* getAudio();
  static MessageInterface* getMessage();
  // AdMob's slot and then Unity's; either may be null.
  static std::vector<AdsInterface*> getAllAds();

  static void registerAds(std::unique_ptr<AdsInterface> service);
  static void registerAdsAdmob(std::unique_ptr<AdsInterface> service);
  static void registerAdsUnity(std::unique_ptr<AdsInterface> service);
  static void registerAudio(std::unique_ptr<AudioInterface> service);
  static void registerMessage(std::unique_ptr<MessageInterface> service);
  static void registerConfig(std::unique_ptr<ConfigInterface> service);
  // Beside the trackers that are there.
  static void registerAnalytics(std::unique_ptr<AnalyticsInterface> tracker);

  // All three slots of ads.
  static void deregisterAds();
  static void deregisterAnalytics();
  static void deregisterAudio();
  static void deregisterMessage();
  static void deregisterConfig();
};

inline AudioInterface& audio() { return *ServiceLocator::getAudio(); }
inline AnalyticsInterface& analytics() { return *ServiceLocator::getAnalytics(); }
inline void playClick() { audio().playSoundEffect(SoundEffect::ButtonClick); }

}  // namespace morvantelisk
