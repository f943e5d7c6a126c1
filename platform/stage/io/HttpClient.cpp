/*
 * Drives libcurl's multi interface on one worker thread and exchanges work with the main thread
 * through two lists under a mutex. A request goes out as a handle in `waiting_`, is run by the
 * worker's loop, and comes back with its response in `ended_`, where it stays until
 * `deliverResponses` runs its callback. The transfer changes hands along with its handle, so its
 * contents need no lock.
 */
#include "platform/stage/io/HttpClient.hpp"

#include <signal.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/HttpTransfer.hpp"

namespace stage {

// The thread and what it shares with the main one. Callbacks never cross over: they wait here under
// the handle of their transfer.
class HttpClient::Worker {
public:
  Worker() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

  // The join comes before the removals because libcurl lets no two threads use a multi handle at
  // once, the wakeup aside. The handles leave it before `jobs_` frees their transfers.
  ~Worker() {
    thread_.request_stop();
    curl_multi_wakeup(multi_.get());
    thread_.join();
    for (const auto& [handle, job] : jobs_) curl_multi_remove_handle(multi_.get(), handle);
  }

  void send(HttpRequest request, Callback callback) {
    auto transfer = std::make_unique<HttpTransfer>(std::move(request));
    CURL* handle = transfer->handle();
    jobs_[handle] = {std::move(transfer), std::move(callback)};
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(handle);
    ++unfinished_;
    curl_multi_wakeup(multi_.get());
  }

  void deliverResponses() {
    std::unique_lock lock(mutex_);
    // Swapped out whole, so that the callbacks run unlocked: one that sends another request locks
    // this mutex again.
    const auto ended = std::exchange(ended_, {});
    lock.unlock();
    for (const auto& [handle, response] : ended) {
      const Job job = std::move(jobs_.extract(handle).mapped());
      if (job.callback) job.callback(response);
    }
  }

  void waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return unfinished_ == 0; });
  }

private:
  struct Job {
    std::unique_ptr<HttpTransfer> transfer;
    Callback callback;
  };

  void run(const std::stop_token& stop) {
    // A peer that hangs up must not end the game, and other signals are the main thread's business.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);

    constexpr int LongestSleepMs = 60'000;
    while (!stop.stop_requested()) {
      startWaiting();
      int running = 0;
      curl_multi_perform(multi_.get(), &running);
      collectEnded();
      // A wakeup that came before this call makes it return at once, so a request queued just
      // after `startWaiting` does not wait out the sleep.
      curl_multi_poll(multi_.get(), nullptr, 0, LongestSleepMs, nullptr);
    }
  }

  void startWaiting() {
    const std::scoped_lock lock(mutex_);
    for (CURL* handle : std::exchange(waiting_, {})) curl_multi_add_handle(multi_.get(), handle);
  }

  void collectEnded() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
      // Both values are copied out first, since removing the handle invalidates the message.
      CURL* handle = message->easy_handle;
      const CURLcode result = message->data.result;
      curl_multi_remove_handle(multi_.get(), handle);
      // The main thread leaves the transfer alone until it is among the ended.
      HttpResponse response = HttpTransfer::of(handle).finish(result);
      // Locked only after `finish`, so that a slow `onArrival` does not hold up the main thread in
      // `send`. With two requests sent, the first to end takes the count from 2 to 1, the second
      // to 0, which wakes `waitUntilIdle`.
      const std::scoped_lock lock(mutex_);
      ended_.emplace_back(handle, std::move(response));
      if (--unfinished_ == 0) idle_.notify_all();
    }
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(),
                                                               curl_multi_cleanup};
  std::map<CURL*, Job> jobs_;  // main thread only

  std::mutex mutex_;
  std::condition_variable idle_;
  std::vector<CURL*> waiting_;
  std::vector<std::pair<CURL*, HttpResponse>> ended_;
  int unfinished_ = 0;

  // Declared last, so that everything the thread uses is built before it starts.
  std::jthread thread_;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
  // Runs once, before the first worker creates its multi handle.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (!worker_) worker_ = std::make_unique<Worker>();
  worker_->send(std::move(request), std::move(callback));
}

void HttpClient::deliverResponses() {
  if (worker_) worker_->deliverResponses();
}

void HttpClient::waitUntilIdle() {
  if (worker_) worker_->waitUntilIdle();
}

HttpClient& http() { return shared<HttpClient>(); }

}  // namespace stage
