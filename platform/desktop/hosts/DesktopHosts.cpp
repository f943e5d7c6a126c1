/*
 * Hands the registry one factory for each desktop host class, under the name that the game knows
 * it by, with the options already bound in.
 */
#include "platform/desktop/hosts/DesktopHosts.hpp"

#include "platform/bridge/HostRegistry.hpp"
#include "platform/desktop/hosts/AdNetworkHosts.hpp"
#include "platform/desktop/hosts/AnalyticsHost.hpp"
#include "platform/desktop/hosts/DeviceHosts.hpp"

namespace desktop {
namespace {

// Arguments come by value and the lambda copies them again, so a factory can run after the
// caller's options are gone. Each run makes a new host.
template <class Host, class... Arguments>
void addClass(const char* className, Arguments... arguments) {
  bridge::HostRegistry::getInstance().add(className,
                                          [=] { return std::make_unique<Host>(arguments...); });
}

}  // namespace

void registerHosts(const HostOptions& options) {
  const std::string versionCode = options.versionCode.empty() ? "1" : options.versionCode;
  addClass<PlatformHost>("ProtocolPlatform", versionCode, options.versionName);
  addClass<ActivityHost>("AppActivity", versionCode);
  addClass<AdmobHost>("AdsAdmob", options.demoAds);
  addClass<UnityHost>("AdsUnity", options.demoAds);
  addClass<AnalyticsHost>("AnalyticsGoogle");
}

}  // namespace desktop
