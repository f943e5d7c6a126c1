#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace stage {

struct HttpResponse;

struct HttpRequest {
  enum class Method { Get, Post, Put, Delete };

  std::string url;
  Method method = Method::Get;
  std::string body;
  // The caller's own; it comes back with the response.
  std::string tag;
  std::chrono::milliseconds timeout = std::chrono::seconds(60);
  std::size_t maxResponseSize = std::size_t{16} << 20;
  // Runs on the client's thread once the response has ended, before the callback: for work on the
  // body that is too slow for the main thread. It may change the response, and must touch nothing
  // that the main thread uses unguarded.
  std::function<void(HttpResponse&)> onArrival;
};

struct HttpResponse {
  static constexpr int StatusOk = 200;

  // Whether an answer arrived whole, whatever its status. If not, `error` says why, the status is
  // zero and the body is empty.
  bool succeeded = false;
  int status = 0;
  std::string body;
  std::string error;
  std::string tag;

  bool isOk() const { return succeeded && status == StatusOk; }
};

// Runs requests side by side on a thread of its own, and hands each response to its callback on the
// main thread. It speaks only http and https, also after a redirect, and verifies certificates.
// Destroying it abandons the requests in flight at once; their callbacks never run.
class HttpClient {
public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient();

  // The callback may be empty. It is kept, run and destroyed on the main thread alone.
  void send(HttpRequest request, Callback callback);

  // Runs the callbacks of the requests that have ended. The director calls it every frame.
  void deliverResponses();

  // Blocks until every request sent so far has ended. It delivers nothing.
  void waitUntilIdle();

private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

HttpClient& http();

}  // namespace stage
