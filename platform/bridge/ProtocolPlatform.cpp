/*
 * Puts each question to the device as a call by name on a host. The type given to `call` becomes
 * the end of the signature, so it must be the very type that the host's method returns.
 */
#include "platform/bridge/ProtocolPlatform.hpp"

#include "platform/bridge/HostRegistry.hpp"

namespace bridge {
namespace {

constexpr const char* PlatformClass = "ProtocolPlatform";
constexpr const char* ActivityClass = "AppActivity";

}  // namespace

ProtocolPlatform::ProtocolPlatform()
    : Plugin(PlatformClass, HostRegistry::getInstance().instantiate(PlatformClass)) {}

double ProtocolPlatform::getMainScreenScale() const { return call<double>("getMainScreenScale"); }

std::string ProtocolPlatform::getVersionCode() const { return call<std::string>("getVersionCode"); }

std::string ProtocolPlatform::getVersionName() const { return call<std::string>("getVersionName"); }

bool ProtocolPlatform::isAppInstalled(const std::string& packageId) const {
  // The parameter list holds pointers, so the value needs a name that lives through the call. The
  // signature is "(Ljava/lang/String;)Z".
  const Value id = packageId;
  return call<bool>("isAppInstalled", {&id});
}

void ProtocolPlatform::openApplication(const std::string& packageId) const {
  const Value id = packageId;
  call("openApplication", {&id});
}

void ProtocolPlatform::finishActivity() const { call("finishActivity"); }

std::string callActivity(const std::string& method) {
  // Static methods keep no state, so any object of the class can stand for it.
  const Plugin activity(ActivityClass, HostRegistry::getInstance().instantiate(ActivityClass));
  // The text is a copy, so it outlives the plugin and its host.
  return activity.call<std::string>(method);
}

}  // namespace bridge
