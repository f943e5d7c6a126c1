#include "Classes/common/feed/AppEvent.hpp"

#include "libraries/qv-library/src/Classes/hash/Md5.hpp"
#include "platform/stage/io/FileUtils.hpp"

namespace morvantelisk {

std::string getImageCachePath(const std::string& url) {
  // Any one of the four characters counts, so nearly every name ends in ".png". Players' caches
  // hold these names, and pictures are decoded by their contents.
  const bool png = url.find_first_of(".png") != std::string::npos;
  return stage::files().writablePath() + qv::generateMd5(url) + (png ? ".png" : ".jpg");
}

bool AppEvent::iSReadyForShow() {
  bool ready = true;
  for (auto& [url, cached] : imgUrls) {
    cached = cached || stage::files().exists(getImageCachePath(url));
    ready = ready && cached;
  }
  return ready;
}

std::string AppEvent::getImgPath(int index) const {
  if (index < 0 || index >= std::ssize(imgUrls)) return "";
  return getImageCachePath(std::next(imgUrls.begin(), index)->first);
}

}  // namespace morvantelisk
