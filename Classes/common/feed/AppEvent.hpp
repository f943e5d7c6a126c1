#pragma once

#include <map>
#include <string>

namespace morvantelisk {

// Where the picture at `url` is kept once it has been fetched.
std::string getImageCachePath(const std::string& url);

// One event or promotion of the feed.
struct AppEvent {
  int id = 0;
  std::string link;
  std::map<std::string, bool> imgUrls;  // and whether each is known to be cached
  std::string title;
  std::string content;
  float bonusAdd = 0;
  float bonusMulti = 1;
  int eventType = 0;
  std::string bundleId;

  // Looks for the pictures that were not yet cached; true if all now are.
  bool iSReadyForShow();

  // The cache path of a picture, counted in the order of their addresses; empty if there is none.
  std::string getImgPath(int index) const;
};

// What the feed says of the newest version, and its entries by id.
struct AppVersion {
  std::string versionCode;
  bool mustUpdate = false;
  std::string updateUrl;
  std::map<int, AppEvent> events;
  std::map<int, AppEvent> promotes;
};

}  // namespace morvantelisk
