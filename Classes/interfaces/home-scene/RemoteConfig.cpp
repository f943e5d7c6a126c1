#include "Classes/interfaces/home-scene/RemoteConfig.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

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

constexpr std::string_view Blanks = " \t\n\r\f\v";

std::string_view trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(Blanks);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(Blanks) + 1 - start);
}

// The numbers of a version such as "1.0.2", without their leading zeros and without the zeros at
// its end, which name the same version; nothing if it is no such version.
std::optional<std::vector<std::string_view>> numbersOf(std::string_view version) {
  version = trimmed(version);
  if (version.empty()) return std::nullopt;
  std::vector<std::string_view> numbers;
  for (std::size_t start = 0; start <= version.size();) {
    const std::size_t end = std::min(version.find('.', start), version.size());
    std::string_view number = version.substr(start, end - start);
    if (number.empty() ||
        !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    number.remove_prefix(std::min(number.find_first_not_of('0'), number.size()));
    numbers.push_back(number);
    start = end + 1;
  }
  while (!numbers.empty() && numbers.back().empty()) numbers.pop_back();
  return numbers;
}

// By their numbers, of any length: "1.10" is newer than "1.9", and "1.0" is "1".
bool isNewer(std::string_view offered, std::string_view own) {
  const auto theirs = numbersOf(offered);
  const auto ours = numbersOf(own);
  if (!theirs || !ours) return false;
  const auto byValue = [](std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  };
  return std::ranges::lexicographical_compare(*ours, *theirs, byValue);
}

// A notice without words has nothing to tell, whatever its link.
void showNotice(const Config& config) {
  if (trimmed(config.getApiMessage()).empty()) return;
  if (NotifyDialog* notice = NotifyDialog::openNode()) {
    notice->setUrl(config.getApiUrl());
    notice->setDescrition(config.getApiMessage());
    notice->show();
  }
}

void offerUpdate(const AppVersion& newest) {
  // An answer that names no newer version, an empty one above all, must not lock players out.
  if (!isNewer(newest.versionCode, Config::getVersionCode())) return;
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
