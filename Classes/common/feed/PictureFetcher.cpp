#include "Classes/common/feed/PictureFetcher.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <set>

#include "Classes/common/feed/WebService.hpp"
#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/HttpClient.hpp"
#include "platform/stage/io/Image.hpp"
#include "platform/stage/io/ImageHeader.hpp"
#include "platform/stage/render/Texture.hpp"
#include "platform/stage/render/View.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {

struct PictureFetcher::Arrival {
  std::optional<stage::Image> picture;  // none if it was refused
  std::size_t bytes = 0;
};

namespace {

using namespace stage;

// Whatever is cached is never fetched again, so it must be a whole picture, and one that the
// window can show. The body is dropped here, whatever becomes of it.
void store(HttpResponse& response, Size largest, PictureFetcher::Arrival& arrival) {
  const std::string body = std::exchange(response.body, {});
  arrival.bytes = body.size();
  if (!response.isOk()) return;
  const auto header = readImageHeader(body);
  if (!header || static_cast<float>(header->width) > largest.width ||
      static_cast<float>(header->height) > largest.height) {
    return;
  }
  std::optional<Image>& decoded = arrival.picture;
  decoded = Image::decode(body);
  if (decoded && !files().write(response.tag, body)) decoded.reset();
}

}  // namespace

PictureFetcher& PictureFetcher::getInstance() { return shared<PictureFetcher>(); }

void PictureFetcher::fetch(const std::string& url, int id, const std::string& savePath,
                           bool isEvent) {
  if (!asked_.insert(savePath).second) return;
  waiting_.push_back({url, id, savePath, isEvent});
  startWaiting();
}

void PictureFetcher::startWaiting() {
  while (running_ < MaxDownloadsAtOnce && !waiting_.empty()) {
    Download next = std::move(waiting_.front());
    waiting_.pop_front();
    // Beyond the total, the rest are ignored until the next run.
    if (bytesFetched_ >= MaxPictureBytesInAll) {
      asked_.erase(next.savePath);
      continue;
    }
    start(std::move(next));
  }
}

void PictureFetcher::start(Download download) {
  ++running_;
  const Size largest = director().getView()->getFrameSize();
  const auto arrival = std::make_shared<Arrival>();
  HttpRequest request{.url = download.url,
                      .tag = download.savePath,
                      .maxResponseSize = MaxPictureBytes,
                      .onArrival = [largest, arrival](HttpResponse& response) {
                        store(response, largest, *arrival);
                      }};
  http().send(std::move(request), [download = std::move(download), arrival](const HttpResponse&) {
    getInstance().onArrived(download, *arrival);
  });
}

void PictureFetcher::onArrived(const Download& download, Arrival& arrival) {
  --running_;
  asked_.erase(download.savePath);
  bytesFetched_ += arrival.bytes;
  if (arrival.picture) {
    // A promotion's picture is shown soon, and is made a texture now that it is at hand.
    if (!download.isEvent) textures().add(download.savePath, *arrival.picture);
    arrival.picture.reset();
    WebService::onDownloadImg(download.id, download.isEvent);
  }
  startWaiting();
}

void PictureFetcher::pruneCache(const AppVersion& feed) {
  std::set<std::string> named;
  for (const auto* entries : {&feed.events, &feed.promotes}) {
    for (const auto& [id, entry] : *entries) {
      for (const auto& [url, cached] : entry.imgUrls) {
        named.insert(std::filesystem::path(getImageCachePath(url)).filename());
      }
    }
  }
  // The names that `getImageCachePath` gives, and no other file of the data folder.
  static const std::regex CacheName("[0-9a-f]{32}\\.(png|jpg)");
  std::error_code failed;
  for (const auto& file : std::filesystem::directory_iterator(files().writablePath(), failed)) {
    const std::string name = file.path().filename();
    if (std::regex_match(name, CacheName) && !named.contains(name)) {
      std::filesystem::remove(file.path(), failed);
    }
  }
}

}  // namespace morvantelisk
