/*
 * Answers the game's questions about the app and its device, mostly with fixed texts and otherwise
 * from the screen and the director. The constructors do all the work, by binding each name to a
 * lambda.
 */
#include "platform/desktop/hosts/DeviceHosts.hpp"

#include "platform/desktop/hosts/Screen.hpp"
#include "platform/stage/core/Log.hpp"
#include "platform/stage/scene/Director.hpp"

namespace desktop {
namespace {

// The text moves into the lambda, which returns a copy at each call, so the answer stays the same
// and does not depend on the constructor's argument.
auto constant(std::string text) {
  return [text = std::move(text)] { return text; };
}

}  // namespace

PlatformHost::PlatformHost(const std::string& versionCode, const std::string& versionName)
    : NativeHost(bridge::Category::None) {
  // The density is read at each call and not kept, since there may be no view yet when the host is
  // made.
  expose("getMainScreenScale", []() -> double { return screen::density(); });
  expose("getVersionCode", constant(versionCode));
  expose("getVersionName", constant(versionName));
  expose("isAppInstalled", [](const std::string&) { return false; });
  expose("openApplication", [](const std::string&) {
    stage::log(stage::LogLevel::Info, "platform", "Other apps cannot be opened on the desktop");
  });
  expose("finishActivity", [] { stage::director().end(); });
}

ActivityHost::ActivityHost(const std::string& versionCode) : NativeHost(bridge::Category::None) {
  expose("getBundleId", constant("morvantelisk"));
  expose("getBuildCode", constant(versionCode));
  expose("getUDID", constant(""));
  expose("getDeviceName", constant("Linux desktop"));
}

}  // namespace desktop
