#pragma once

#include <curl/curl.h>

#include <memory>

#include "platform/stage/io/HttpClient.hpp"

namespace stage {

// One request as libcurl sees it, with every limit of the client set on its handle.
class HttpTransfer {
public:
  explicit HttpTransfer(HttpRequest request);
  HttpTransfer(const HttpTransfer&) = delete;

  CURL* handle() const { return handle_.get(); }

  // The transfer whose handle that is.
  static HttpTransfer& of(CURL* handle);

  // The response, once libcurl has ended the transfer with `result`, after the request's
  // `onArrival`. Called once, on the client's thread.
  HttpResponse finish(CURLcode result);

private:
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer);

  HttpRequest request_;
  std::string body_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_;
};

}  // namespace stage
