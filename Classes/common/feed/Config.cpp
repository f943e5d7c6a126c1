#include "Classes/common/feed/Config.hpp"

#include "Classes/common/feed/JSONUtils.hpp"
#include "Classes/common/feed/PictureFetcher.hpp"
#include "app/services/PlatformAgent.hpp"
#include "platform/bridge/ProtocolPlatform.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/render/View.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {

using stage::Value;

namespace {

// A feed is the server's to fill, but not beyond what the home scene can use: the entries after
// these are ignored, and the pictures of an entry after the two that its button shows.
constexpr std::size_t MaxEntries = 10;
constexpr std::size_t MaxPicturesPerEntry = 2;

}  // namespace

Config& Config::getInstance() { return stage::shared<Config>(); }

ResourcesPackage Config::getResourcesPackage(int screenSize) {
  using enum ResourcesPackage;
  if (screenSize != 0) return screenSize == 3 ? Highest : screenSize == 2 ? High : Low;
  const stage::Size frame = stage::director().getView()->getFrameSize();
  const float pixelsPerPoint = std::min(frame.width / getDesignResolution().width,
                                        frame.height / getDesignResolution().height);
  return pixelsPerPoint >= 3 ? Highest : pixelsPerPoint >= 1.5f ? High : Low;
}

std::string Config::getVersionCode() { return PlatformAgent::getInstance().getVersionName(); }

std::string Config::getBundleId() { return bridge::callActivity("getBundleId"); }

std::string Config::getBuildCode() { return bridge::callActivity("getBuildCode"); }

std::string Config::getUDID() { return bridge::callActivity("getUDID"); }

std::string Config::getDeviceName() { return bridge::callActivity("getDeviceName"); }

void Config::onUpdate(const std::string& document) {
  const Value feed = JSONUtils::gI().valueFromString(document);
  if (feed["Code"].isNull()) return;
  apiStatusCode_ = feed["Code"].asInt();
  apiMessage_ = feed["Message"].asString();
  apiUrl_ = feed["Url"].asString();

  const Value& info = feed["Info"];
  if (!info.isMap()) return;
  appVersion_ = {.versionCode = info["VersionCode"].asString(),
                 .mustUpdate = info["MustUpdate"].asBool(),
                 .updateUrl = info["UpdateUrl"].asString(),
                 .events = _parseEvent(info["Events"]),
                 .promotes = _parseEvent(info["Promotes"])};
  PictureFetcher::pruneCache(appVersion_);
}

std::map<int, AppEvent> Config::_parseEvent(const Value& list) {
  std::map<int, AppEvent> entries;
  for (const Value& entry : list.asVector()) {
    if (entries.size() == MaxEntries) break;
    if (!entry["ImgUrls"].isVector()) continue;
    AppEvent event{.id = entry["ID"].asInt(),
                   .link = entry["Link"].asString(),
                   .title = entry["Title"].asString(),
                   .content = entry["Content"].asString(),
                   .bonusAdd = entry["BonusAdd"].asFloat(),
                   .bonusMulti = entry["BonusMulti"].asFloat(),
                   .eventType = entry["EventType"].asInt(),
                   .bundleId = entry["BundleId"].asString()};
    for (const Value& url : entry["ImgUrls"].asVector()) event.imgUrls[url.asString()] = false;
    // The first in the order of their addresses are the ones shown.
    while (event.imgUrls.size() > MaxPicturesPerEntry) event.imgUrls.erase(--event.imgUrls.end());
    event.iSReadyForShow();
    entries[event.id] = event;
  }
  return entries;
}

bool Config::isAppEventReady(int id) {
  return appVersion_.events.contains(id) && appVersion_.events[id].iSReadyForShow();
}

bool Config::isAppPromoteReady(int id) {
  return appVersion_.promotes.contains(id) && appVersion_.promotes[id].iSReadyForShow();
}

}  // namespace morvantelisk
