#pragma once

#include "platform/bridge/AdsPlugin.hpp"
#include "platform/bridge/PluginLoader.hpp"
#include "plugin/PluginTypes.hpp"

namespace halvoren::plugin {

namespace analytics {
class GoogleProtocolAnalytics;
}

// Loads and unloads plugins by type. Main thread only.
//
// Loading gives the same object until its type is unloaded or the manager ends; the manager owns
// it. It gives null for a value without a class name and for a class that this platform lacks.
class HalvorenPluginManager {
public:
  // Makes the manager if there is none.
  static HalvorenPluginManager* getInstance();

  // Destroys the manager, if there is one, and every plugin with it. Shut-down does the same, so a
  // service's destructor may unload its plugin but must not call it.
  static void end();

  // The name of the type's host class, or null.
  template <class Type>
  static const char* getPluginName(Type type) {
    const auto& names = PluginTypes<Type>::registeredPlugins;
    const auto found = names.find(type);
    return found == names.end() ? nullptr : found->second.c_str();
  }

  // `Admob` is made as an `ads::AdmobProtocolAds` and `Unity` as an `ads::UnityProtocolAds`.
  // Asking for another wrapper than the plugin's own gives null.
  template <class Wrapper = bridge::AdsPlugin>
  Wrapper* loadAdsPlugin(AdsPluginType type) {
    return dynamic_cast<Wrapper*>(loadAsItsWrapper(type));
  }

  analytics::GoogleProtocolAnalytics* loadAnalyticsPlugin(AnalyticsPluginType type);
  bridge::Plugin* loadDataPlugin(DataPluginType type);
  bridge::Plugin* loadSocialPlugin(SocialPluginType type);
  bridge::Plugin* loadIAPPlugin(IAPPluginType type);
  bridge::Plugin* loadUserPlugin(UserPluginType type);
  bridge::Plugin* loadBaaSPlugin(BaaSPluginType type);
  bridge::Plugin* loadSharePlugin(SharePluginType type);

  void unloadAdsPlugin(AdsPluginType type) { loader_.unload(getPluginName(type)); }
  void unloadAnalyticsPlugin(AnalyticsPluginType type) { loader_.unload(getPluginName(type)); }
  void unloadDataPlugin(DataPluginType type) { loader_.unload(getPluginName(type)); }
  void unloadSocialPlugin(SocialPluginType type) { loader_.unload(getPluginName(type)); }
  void unloadIAPPlugin(IAPPluginType type) { loader_.unload(getPluginName(type)); }
  void unloadUserPlugin(UserPluginType type) { loader_.unload(getPluginName(type)); }
  void unloadBaaSPlugin(BaaSPluginType type) { loader_.unload(getPluginName(type)); }
  void unloadSharePlugin(SharePluginType type) { loader_.unload(getPluginName(type)); }

private:
  HalvorenPluginManager() = default;

  bridge::AdsPlugin* loadAsItsWrapper(AdsPluginType type);

  bridge::PluginLoader loader_;
};

}  // namespace halvoren::plugin
