#include "Classes/common/feed/WebService.hpp"

#include "BuildSettings.hpp"
#include "Classes/common/feed/Config.hpp"
#include "Classes/common/feed/PictureFetcher.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {

using namespace stage;

WebService& WebService::gI() { return shared<WebService>(); }

WebService::WebService() : feedUrl_(settings::FeedUrl) {}

void WebService::getVerify(HttpClient::Callback callback) const {
  if (!feedUrl_.empty()) callApi(feedUrl_, std::move(callback), HttpRequest::Method::Get);
}

void WebService::callApi(const std::string& url, HttpClient::Callback callback,
                         HttpRequest::Method method) {
  http().send({url, method}, std::move(callback));
}

void WebService::onVerify(const HttpResponse& response) {
  if (response.body.empty()) return;
  // A server's error page may well be JSON with a "Code" of its own.
  if (response.isOk()) Config::getInstance().onUpdate(response.body);
  events().dispatch(ConfigDoneEvent);
}

void WebService::downloadImg(const std::string& url, int id, const std::string& savePath,
                             bool isEvent) const {
  PictureFetcher::getInstance().fetch(url, id, savePath, isEvent);
}

void WebService::onDownloadImg(int id, bool isEvent) {
  events().dispatch(isEvent ? EventImageDoneEvent : PromoteImageDoneEvent, &id);
}

}  // namespace morvantelisk
