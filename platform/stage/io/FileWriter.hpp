#pragma once

#include <functional>
#include <memory>
#include <string>

namespace stage {

// Writes one file, whole and as `FileUtils::write` does, on a thread of its own, so that no frame
// waits for the disk. Bytes asked for replace those still waiting, never those being written: the
// file goes through the writes in the order they were asked for, perhaps skipping some, and a crash
// leaves the last write put in place or the one before it.
//
// A failed write is tried again after a pause, unless newer bytes come first. The first failure of
// a run of them is logged, and so is the write that ends it.
//
// One thread owns the writer; its thread is the only other that touches the shared part. A fork
// never waits for a write under way: the copy takes the newest bytes that it cannot know to be on
// the disk as a failed write, and starts a thread of its own when it retries or writes.
class FileWriter {
public:
  explicit FileWriter(std::string path);
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  // Writes what is waiting, but does not try a failed write again.
  ~FileWriter();

  void write(std::string bytes);

  // Until every write asked for so far has been tried. True if the last one is on disk.
  bool wait();

  // Called now and then on the waiting thread, while `retry` waits; false ends the wait.
  using Meanwhile = std::function<bool()>;
  // Waits, and then tries a failed write once more. True if the last bytes asked for are on disk;
  // false at once too when `meanwhile` says so, with the write perhaps still under way.
  bool retry(const Meanwhile& meanwhile = {});

  // A write is waiting or under way.
  bool isBusy() const;

  // Whether the last write tried failed.
  bool isFailing() const;

  // How many runs of failures there have been: one more each time a write fails after one that did
  // not.
  unsigned countFailingRuns() const;

  // Every writer of that file, or of any file, has tried what was asked of it.
  static void waitForWritesOf(const std::string& path);
  static void waitForAll();

private:
  struct Shared;

  // False if `meanwhile` ended the wait first.
  bool waitUntilIdle(const Meanwhile& meanwhile);
  void run(Shared& shared);
  void startThread();
  void atForkPrepare();
  void atForkInParent();
  void atForkInChild();
  static void registerForkHandlers();

  const std::string path_;
  std::unique_ptr<Shared> shared_;
};

}  // namespace stage
