#pragma once

#include <cstddef>
#include <deque>
#include <set>
#include <string>

#include "Classes/common/feed/AppEvent.hpp"

namespace morvantelisk {

// Fetches the feed's pictures into the cache, within bounds that a hostile feed cannot stretch: a
// few downloads at a time, a size for one picture and a total for all that arrive in a run. A
// picture is checked, decoded and written on the HTTP client's thread; only its texture is made on
// the main one, and only for a promotion, whose pictures are shown. A picture larger than the
// window, by its header, is refused before it is decoded.
class PictureFetcher {
public:
  static constexpr std::size_t MaxDownloadsAtOnce = 3;
  static constexpr std::size_t MaxPictureBytes = std::size_t{2} << 20;
  static constexpr std::size_t MaxPictureBytesInAll = std::size_t{16} << 20;

  static PictureFetcher& getInstance();

  // Caches the picture at `url` under `savePath` if that is what arrives, and then announces it
  // with the entry's id. A picture that is on its way already is not asked again.
  void fetch(const std::string& url, int id, const std::string& savePath, bool isEvent);

  // Deletes the cached pictures that `feed` does not name.
  static void pruneCache(const AppVersion& feed);

  // What the client's thread hands back of one download.
  struct Arrival;

private:
  struct Download {
    std::string url;
    int id = 0;
    std::string savePath;
    bool isEvent = false;
  };

  void startWaiting();
  void start(Download download);
  void onArrived(const Download& download, Arrival& arrival);

  std::deque<Download> waiting_;
  std::set<std::string> asked_;  // waiting or running
  std::size_t running_ = 0;
  std::size_t bytesFetched_ = 0;
};

}  // namespace morvantelisk
