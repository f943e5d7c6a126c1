#pragma once

#include <string>
#include <string_view>

#include "platform/stage/io/HttpClient.hpp"

namespace morvantelisk {

// Named events. The feed has answered, usefully or not:
inline constexpr std::string_view ConfigDoneEvent = "ws_config_done";
// A picture is now in the cache; these carry a pointer to its entry's id, an int:
inline constexpr std::string_view EventImageDoneEvent = "download_event_image_done";
inline constexpr std::string_view PromoteImageDoneEvent = "download_promote_image_done";

// Fetches the feed, and the pictures of its entries.
class WebService {
public:
  static WebService& gI();
  WebService();

  // In place of the build's own. With none, the feed is never asked.
  void setFeedUrl(std::string url) { feedUrl_ = std::move(url); }

  // Asks for the feed, and hands a good answer to `Config`.
  void verify() const { getVerify(onVerify); }

  // Caches the picture at `url` under `savePath`, if that is what arrives: see `PictureFetcher`.
  void downloadImg(const std::string& url, int id, const std::string& savePath, bool isEvent) const;

private:
  void getVerify(stage::HttpClient::Callback callback) const;
  static void callApi(const std::string& url, stage::HttpClient::Callback callback,
                      stage::HttpRequest::Method method);
  static void onVerify(const stage::HttpResponse& response);

  friend class PictureFetcher;
  // Announces a picture that is now in the cache.
  static void onDownloadImg(int id, bool isEvent);

  std::string feedUrl_;
};

}  // namespace morvantelisk
