#include "platform/stage/io/FileWriter.hpp"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/io/FileUtils.hpp"

namespace stage {
namespace {

using Clock = std::chrono::steady_clock;

// A full disk is seldom emptied in a moment, and each try costs a file of the game's own size.
constexpr std::chrono::seconds RetryPause{5};
// Often enough for a frame now and then while the game waits for the disk.
constexpr std::chrono::milliseconds MeanwhileInterval{50};

// The writers of the process. A fork must find them all, so this is one for the whole process
// rather than for a run of the game.
struct Registry {
  std::mutex mutex;
  std::vector<FileWriter*> writers;
};

// A writer's own thread, which must not wait for itself: a test's fault may read the file.
thread_local bool isWriterThread = false;

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

struct FileWriter::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  std::optional<std::string> waiting;  // asked for and not yet tried
  std::string inFlight;                // being written, while `writing`
  std::optional<std::string> failed;   // tried in vain, to be tried again at `retryAt`
  Clock::time_point retryAt;
  bool writing = false;
  bool stopping = false;
  bool failing = false;
  unsigned failingRuns = 0;
  std::thread thread;

  bool isIdle() const { return !waiting && !writing; }
};

FileWriter::FileWriter(std::string path)
    : path_(std::move(path)), shared_(std::make_unique<Shared>()) {
  registerForkHandlers();
  const std::scoped_lock lock(registry().mutex);
  registry().writers.push_back(this);
}

FileWriter::~FileWriter() {
  {
    const std::scoped_lock lock(registry().mutex);
    std::erase(registry().writers, this);
  }
  {
    const std::scoped_lock lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->changed.notify_all();
  if (shared_->thread.joinable()) shared_->thread.join();
}

void FileWriter::write(std::string bytes) {
  {
    const std::scoped_lock lock(shared_->mutex);
    shared_->waiting = std::move(bytes);
  }
  shared_->changed.notify_all();
  startThread();
}

bool FileWriter::wait() {
  waitUntilIdle({});
  const std::scoped_lock lock(shared_->mutex);
  return !shared_->failing;
}

bool FileWriter::retry(const Meanwhile& meanwhile) {
  if (!waitUntilIdle(meanwhile)) return false;
  {
    const std::scoped_lock lock(shared_->mutex);
    if (!shared_->failed) return !shared_->failing;
    shared_->waiting = std::move(shared_->failed);
    shared_->failed.reset();
  }
  shared_->changed.notify_all();
  // A copy made by a fork has no thread until it needs one.
  startThread();
  if (!waitUntilIdle(meanwhile)) return false;
  const std::scoped_lock lock(shared_->mutex);
  return !shared_->failing;
}

bool FileWriter::isBusy() const {
  const std::scoped_lock lock(shared_->mutex);
  return !shared_->isIdle();
}

bool FileWriter::waitUntilIdle(const Meanwhile& meanwhile) {
  std::unique_lock lock(shared_->mutex);
  const auto isIdle = [this] { return shared_->isIdle(); };
  if (!meanwhile) {
    shared_->changed.wait(lock, isIdle);
    return true;
  }
  while (!shared_->changed.wait_for(lock, MeanwhileInterval, isIdle)) {
    // It may well write, and so ask for another wait.
    lock.unlock();
    if (!meanwhile()) return false;
    lock.lock();
  }
  return true;
}

bool FileWriter::isFailing() const {
  const std::scoped_lock lock(shared_->mutex);
  return shared_->failing;
}

unsigned FileWriter::countFailingRuns() const {
  const std::scoped_lock lock(shared_->mutex);
  return shared_->failingRuns;
}

void FileWriter::waitForWritesOf(const std::string& path) {
  if (isWriterThread) return;
  const std::scoped_lock lock(registry().mutex);
  for (FileWriter* writer : registry().writers) {
    if (writer->path_ == path) writer->wait();
  }
}

void FileWriter::waitForAll() {
  if (isWriterThread) return;
  const std::scoped_lock lock(registry().mutex);
  for (FileWriter* writer : registry().writers) writer->wait();
}

void FileWriter::startThread() {
  if (!shared_->thread.joinable())
    shared_->thread = std::thread(&FileWriter::run, this, std::ref(*shared_));
}

// Only this thread changes `failing`, so it reads it without the lock.
void FileWriter::run(Shared& shared) {
  isWriterThread = true;
  std::unique_lock lock(shared.mutex);
  for (;;) {
    const auto isDue = [&] { return shared.failed && Clock::now() >= shared.retryAt; };
    while (!shared.waiting && !shared.stopping && !isDue()) {
      if (shared.failed) {
        shared.changed.wait_until(lock, shared.retryAt);
      } else {
        shared.changed.wait(lock);
      }
    }
    if (!shared.waiting && shared.stopping) return;

    // Kept where a fork finds it, and read only by this thread until the write is done.
    shared.inFlight = std::move(shared.waiting ? *shared.waiting : *shared.failed);
    shared.waiting.reset();
    shared.failed.reset();
    shared.writing = true;
    lock.unlock();

    const int error = files().replace(path_, shared.inFlight);
    const bool wasFailing = shared.failing;
    if (error != 0 && !wasFailing) {
      log(LogLevel::Error, "files", "Cannot write ", path_, ": ",
          std::generic_category().message(error), "; the game goes on trying");
    } else if (error == 0 && wasFailing) {
      log(LogLevel::Info, "files", path_, " is written again");
    }

    lock.lock();
    shared.writing = false;
    shared.failing = error != 0;
    if (error != 0 && !wasFailing) ++shared.failingRuns;
    if (error != 0 && !shared.waiting) {
      shared.failed = std::move(shared.inFlight);
      shared.retryAt = Clock::now() + RetryPause;
    }
    shared.inFlight.clear();
    shared.changed.notify_all();
  }
}

void FileWriter::registerForkHandlers() {
  static std::once_flag once;
  std::call_once(once, [] {
    pthread_atfork(
        [] {
          registry().mutex.lock();
          for (FileWriter* writer : registry().writers) writer->atForkPrepare();
        },
        [] {
          for (FileWriter* writer : registry().writers) writer->atForkInParent();
          registry().mutex.unlock();
        },
        [] {
          for (FileWriter* writer : registry().writers) writer->atForkInChild();
          registry().mutex.unlock();
        });
  });
}

// The fork happens with the lock held, so that the copy finds what the thread shares in a known
// state, but never waits for a write under way: a disk may take as long as it likes over one.
void FileWriter::atForkPrepare() { shared_->mutex.lock(); }

void FileWriter::atForkInParent() { shared_->mutex.unlock(); }

// The thread did not come along into the copy, and its lock and condition may still count it: they
// are left as they are, and a fresh set takes their place. The newest bytes that the copy cannot
// know to be on the disk wait for its retry.
void FileWriter::atForkInChild() {
  auto fresh = std::make_unique<Shared>();
  Shared& old = *shared_;
  const bool pending = old.waiting || old.writing;
  if (old.waiting) {
    fresh->failed = std::move(old.waiting);
  } else if (old.writing) {
    fresh->failed = std::move(old.inFlight);
  } else {
    fresh->failed = std::move(old.failed);
  }
  fresh->retryAt = pending ? Clock::now() : old.retryAt;
  fresh->failing = old.failing;
  fresh->failingRuns = old.failingRuns;
  static_cast<void>(shared_.release());
  shared_ = std::move(fresh);
}

}  // namespace stage
