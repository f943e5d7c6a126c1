/*
 * Keeps the one plugin manager and loads plugins through its loader, by a class name looked up
 * from the type and a category fixed by each method. For ads the type also decides which wrapper
 * class is made.
 */
#include "plugin/HalvorenPluginManager.hpp"

#include <memory>

#include "platform/stage/core/Shared.hpp"
#include "plugin/ads/AdmobProtocolAds.hpp"
#include "plugin/ads/UnityProtocolAds.hpp"
#include "plugin/analytics/GoogleProtocolAnalytics.hpp"

namespace halvoren::plugin {
namespace {

using bridge::Category;

// The holder is the shared object, since `end` may destroy the manager before shut-down.
std::unique_ptr<HalvorenPluginManager>& holder() {
  return stage::shared<std::unique_ptr<HalvorenPluginManager>>();
}

}  // namespace

HalvorenPluginManager* HalvorenPluginManager::getInstance() {
  // The manager is made on first use, and made anew if asked for after `end`. The constructor is
  // private, so `std::make_unique` could not call it.
  if (!holder()) holder().reset(new HalvorenPluginManager);
  return holder().get();
}

void HalvorenPluginManager::end() { holder().reset(); }

// The wrapper is chosen here and not by the caller, so the template in the header only casts the
// result and gives null on a mismatch.
bridge::AdsPlugin* HalvorenPluginManager::loadAsItsWrapper(AdsPluginType type) {
  const char* name = getPluginName(type);
  switch (type) {
    case AdsPluginType::Admob: return loader_.load<ads::AdmobProtocolAds>(name, Category::Ads);
    case AdsPluginType::Unity: return loader_.load<ads::UnityProtocolAds>(name, Category::Ads);
    // Other ad types have no wrapper of their own and get the common ads interface.
    default: return loader_.load<bridge::AdsPlugin>(name, Category::Ads);
  }
}

analytics::GoogleProtocolAnalytics* HalvorenPluginManager::loadAnalyticsPlugin(
    AnalyticsPluginType type) {
  // Analytics plugins share one wrapper, whatever the type.
  return loader_.load<analytics::GoogleProtocolAnalytics>(getPluginName(type), Category::Analytics);
}

bridge::Plugin* HalvorenPluginManager::loadDataPlugin(DataPluginType type) {
  // The enum's own type picks the table of names, so equal values in two enums do not clash.
  return loader_.load(getPluginName(type), Category::Data);
}

bridge::Plugin* HalvorenPluginManager::loadSocialPlugin(SocialPluginType type) {
  return loader_.load(getPluginName(type), Category::Social);
}

bridge::Plugin* HalvorenPluginManager::loadIAPPlugin(IAPPluginType type) {
  return loader_.load(getPluginName(type), Category::Purchase);
}

bridge::Plugin* HalvorenPluginManager::loadUserPlugin(UserPluginType type) {
  return loader_.load(getPluginName(type), Category::User);
}

bridge::Plugin* HalvorenPluginManager::loadBaaSPlugin(BaaSPluginType type) {
  return loader_.load(getPluginName(type), Category::Backend);
}

bridge::Plugin* HalvorenPluginManager::loadSharePlugin(SharePluginType type) {
  return loader_.load(getPluginName(type), Category::Share);
}

}  // namespace halvoren::plugin
