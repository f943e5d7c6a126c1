/*
 * Turns a request into a configured libcurl handle, gathers the body as it arrives, and makes a
 * response of it at the end. The handle carries a pointer to its transfer, through which both
 * `receive` and `of` find their way back, so a transfer must stay at one address while its handle
 * is in use.
 */
#include "platform/stage/io/HttpTransfer.hpp"

#include <utility>

namespace stage {
namespace {

constexpr const char* Protocols = "http,https";
// A long, because `curl_easy_setopt` is variadic and reads its numbers as longs.
constexpr long MaxRedirects = 8;
constexpr long ConnectTimeoutSeconds = 30;

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request)
    : request_(std::move(request)), handle_(curl_easy_init(), curl_easy_cleanup) {
  const auto set = [this](CURLoption option, auto value) {
    curl_easy_setopt(handle(), option, value);
  };
  set(CURLOPT_URL, request_.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, Protocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, MaxRedirects);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
  set(CURLOPT_NOSIGNAL, 1L);
  // Otherwise closing the game would wait for a name server that does not answer.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_WRITEFUNCTION, &receive);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_PRIVATE, this);

  using enum HttpRequest::Method;
  // libcurl keeps only a pointer to these bytes, so the body has to stay untouched in `request_`
  // until the transfer ends. The explicit size lets it contain zero bytes.
  if (request_.method == Post || request_.method == Put) {
    set(CURLOPT_POSTFIELDS, request_.body.data());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
  }
  // The fields above already make this a POST with a body; only the verb changes.
  if (request_.method == Put) set(CURLOPT_CUSTOMREQUEST, "PUT");
  if (request_.method == Delete) set(CURLOPT_CUSTOMREQUEST, "DELETE");
}

HttpTransfer& HttpTransfer::of(CURL* handle) {
  char* transfer = nullptr;
  curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
  return *reinterpret_cast<HttpTransfer*>(transfer);
}

HttpResponse HttpTransfer::finish(CURLcode result) {
  HttpResponse response{.tag = request_.tag};
  // An HTTP error status is not a failure here: a 404 gives `succeeded` true and `status` 404. A
  // failed transfer drops whatever part of the body had arrived.
  if (result != CURLE_OK) {
    const bool tooLarge = result == CURLE_WRITE_ERROR;
    response.error = tooLarge ? "The response is too large" : curl_easy_strerror(result);
  } else {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response.succeeded = true;
    response.status = static_cast<int>(status);
    response.body = std::move(body_);
  }
  body_ = {};
  if (request_.onArrival) request_.onArrival(response);
  return response;
}

std::size_t HttpTransfer::receive(char* data, std::size_t size, std::size_t count, void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  // Returning less than was offered makes libcurl end the transfer with CURLE_WRITE_ERROR, which
  // `finish` reports as too large. With a limit of 100 and 90 bytes held, 10 more are taken, but
  // 11 are refused.
  if (self.body_.size() + size * count > self.request_.maxResponseSize) return 0;
  self.body_.append(data, size * count);
  return size * count;
}

}  // namespace stage
