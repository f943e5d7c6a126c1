#include "Classes/interfaces/home-scene/RemoteConfig.hpp"

#include <utility>

#include "Classes/common/feed/Config.hpp"
#include "Classes/common/feed/WebService.hpp"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.hpp"
#include "app/services/PlatformAgent.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

// Any other status asks for a comparison of versions.
enum Status { AllWell = 0, Notice = -1, Withdrawn = -2 };

// A notice without words has nothing to tell, whatever its link.
void showNotice(const Config& config) {
  if (config.getApiMessage().empty()) return;
  if (NotifyDialog* notice = NotifyDialog::openNode()) {
    notice->setUrl(config.getApiUrl());
    notice->setDescrition(config.getApiMessage());
    notice->show();
  }
}

void offerUpdate(const AppVersion& newest) {
  if (newest.versionCode == Config::getVersionCode()) return;
  if (NotifyDialog* notice = NotifyDialog::openNode()) {
    notice->setUrl(newest.updateUrl);
    notice->setMustUpdate(newest.mustUpdate);
    notice->show();
  }
}

// Whether home is there to show the feed's notices, and whether one is owed to it.
struct NoticeBoard {
  bool open = false;
  bool owed = false;
};

void showWhatTheFeedSays() {
  const Config& config = Config::getInstance();
  switch (config.getApiStatusCode()) {
    case AllWell:
    case Withdrawn: break;
    case Notice: showNotice(config); break;
    default: offerUpdate(config.getAppVersion());
  }
}

// Asking whether an entry is ready marks its pictures that are on disk, which this does to a copy.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void fetchMissingPictures(std::map<int, AppEvent> entries, bool areEvents) {
  for (auto& [id, entry] : entries) {
    if (entry.iSReadyForShow()) continue;
    for (const auto& [url, cached] : entry.imgUrls) {
      if (!cached) WebService::gI().downloadImg(url, id, getImageCachePath(url), areEvents);
    }
  }
}

}  // namespace

void reactToRemoteConfig() {
  const Config& config = Config::getInstance();
  if (config.getApiStatusCode() == Withdrawn) PlatformAgent::getInstance().exitApplication();
  auto& board = stage::shared<NoticeBoard>();
  board.owed = !board.open;
  if (board.open) showWhatTheFeedSays();
  fetchMissingPictures(config.getAppVersion().events, true);
  fetchMissingPictures(config.getAppVersion().promotes, false);
}

stage::Subscription listenToRemoteConfig() {
  return stage::events().listen(ConfigDoneEvent, [](const void*) { reactToRemoteConfig(); });
}

void openRemoteNotices() {
  auto& board = stage::shared<NoticeBoard>();
  board.open = true;
  if (std::exchange(board.owed, false)) showWhatTheFeedSays();
}

void closeRemoteNotices() { stage::shared<NoticeBoard>().open = false; }

}  // namespace morvantelisk
