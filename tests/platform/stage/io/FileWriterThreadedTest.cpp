#include "platform/stage/io/FileWriter.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <semaphore>
#include <thread>

#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/TemporaryFolder.hpp"

namespace stage {
namespace {

struct Writer : testing::Test {
  ~Writer() override { destroySharedObjects(); }

  std::string stored() const { return readFile(folder.path() + "save").value_or("none"); }

  support::LogCapture log;
  support::TemporaryFolder folder;
};

TEST_F(Writer, NeverHoldsUpItsCallerAndWritesTheNewestAfterTheOneUnderWay) {
  std::latch reached(1), released(1);
  int creates = 0;
  std::thread::id writing;
  files().setWriteFault([&](WriteStep step) {
    if (step != WriteStep::Create || creates++ > 0) return false;
    writing = std::this_thread::get_id();
    reached.count_down();
    released.wait();
    return false;
  });
  {
    FileWriter writer(folder.path() + "save");
    writer.write("1");
    reached.wait();
    for (const char* bytes : {"2", "3", "4"}) writer.write(bytes);
    released.count_down();
    EXPECT_TRUE(writer.wait());
    EXPECT_EQ(stored(), "4");
    writer.write("5");
  }
  EXPECT_EQ(stored(), "5");
  EXPECT_EQ(creates, 3);
  EXPECT_NE(writing, std::this_thread::get_id());
  EXPECT_THAT(folder.list(), testing::ElementsAre("save"));
}

TEST_F(Writer, AFailureIsReportedOnceAndTriedAgainWithNewerBytesOrWhenAsked) {
  FileWriter writer(folder.path() + "save");
  files().setWriteFault([](WriteStep step) { return step == WriteStep::Sync; });
  for (const char* bytes : {"a", "b"}) {
    writer.write(bytes);
    EXPECT_FALSE(writer.wait());
  }
  EXPECT_TRUE(writer.isFailing());
  EXPECT_EQ(writer.countFailingRuns(), 1u);
  EXPECT_FALSE(writer.retry());
  EXPECT_EQ(log.messages(LogLevel::Error).size(), 1u);

  files().setWriteFault({});
  EXPECT_TRUE(writer.retry());
  EXPECT_EQ(stored(), "b");
  EXPECT_FALSE(writer.isFailing());
  EXPECT_TRUE(writer.retry());

  files().setWriteFault([](WriteStep) { return true; });
  writer.write("c");
  EXPECT_FALSE(writer.wait());
  EXPECT_EQ(writer.countFailingRuns(), 2u);
  EXPECT_EQ(stored(), "b");
  EXPECT_THAT(folder.list(), testing::ElementsAre("save"));
}

// A caller with a picture to keep alive waits in steps, and may stop waiting for a disk that takes
// too long; the write goes on without it. The disk lets go of its own after a while, so that a
// retry that does not stop comes back late and says so, rather than hang.
TEST_F(Writer, ARetryCanDoSomethingMeanwhileAndStopWaiting) {
  constexpr std::chrono::seconds LongestHold{10};
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  files().setWriteFault([&](WriteStep step) {
    if (step == WriteStep::Sync) released.wait_for(LongestHold);
    return false;
  });
  FileWriter writer(folder.path() + "save");
  writer.write("a");
  int calls = 0;
  EXPECT_FALSE(writer.retry([&] { return ++calls < 3; }))
      << "it waited on after being told to stop";
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(writer.isBusy());

  release.set_value();
  calls = 0;
  EXPECT_TRUE(writer.retry([&] { return ++calls > 0; }));
  EXPECT_FALSE(writer.isBusy());
  EXPECT_EQ(stored(), "a");
}

// A copy of the game forked with a refused write holds no thread of its writer, and must still
// finish it; the game it was forked from must go on writing as before.
TEST_F(Writer, BothSidesOfAForkFinishAWriteThatFailedBeforeIt) {
#ifdef __SANITIZE_THREAD__
  GTEST_SKIP() << "ThreadSanitizer cannot follow a thread started after a fork";
#endif
  FileWriter writer(folder.path() + "save");
  files().setWriteFault([](WriteStep step) { return step == WriteStep::Sync; });
  writer.write("a");
  ASSERT_FALSE(writer.wait());
  files().setWriteFault({});
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(20);  // a copy that hangs ends with SIGALRM
    _exit(writer.retry() && stored() == "a" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << (WIFSIGNALED(status) ? "the copy hung" : "the copy did not write its bytes");
  EXPECT_EQ(stored(), "a");

  writer.write("b");
  EXPECT_TRUE(writer.wait());
  EXPECT_EQ(stored(), "b");
  EXPECT_THAT(folder.list(), testing::ElementsAre("save"));
}

// A fork, as for a message box at exit, never waits for a write under way, however long the disk
// takes over it; the copy knows the newest bytes asked for, and can finish them.
TEST_F(Writer, AForkNeverWaitsForTheDiskAndItsCopyKnowsTheNewestBytes) {
#ifdef __SANITIZE_THREAD__
  GTEST_SKIP() << "ThreadSanitizer cannot follow a thread started after a fork";
#endif
  std::latch syncing(1), released(1);
  files().setWriteFault([&](WriteStep step) {
    if (step == WriteStep::Sync && !syncing.try_wait()) {
      syncing.count_down();
      released.wait();
    }
    return false;
  });
  FileWriter writer(folder.path() + "save");
  writer.write("a");
  syncing.wait();
  writer.write("b");
  std::binary_semaphore forked(0);
  std::latch watching(1);
  std::atomic<bool> gaveUp = false;
  std::thread disk([&] {
    watching.count_down();
    // Only a fork that waits for the write lets ten seconds go by.
    gaveUp = !forked.try_acquire_for(std::chrono::seconds(10));
    released.count_down();
  });
  // A thread still starting when the fork comes may hold what the copy needs to start its own.
  watching.wait();
  const pid_t child = fork();
  if (child == 0) {
    alarm(20);
    files().setWriteFault({});
    _exit(writer.retry() && stored() == "b" ? 0 : 1);
  }
  // The copy writes while the game's own write is still held.
  int status = 0;
  const bool reaped = child > 0 && waitpid(child, &status, 0) == child;
  forked.release();
  disk.join();
  EXPECT_FALSE(gaveUp) << "the fork waited for the write under way";
  ASSERT_TRUE(reaped);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << (WIFSIGNALED(status) ? "the copy hung" : "the copy did not write the newest bytes");
  EXPECT_TRUE(writer.wait());
  EXPECT_EQ(stored(), "b");
  EXPECT_THAT(folder.list(), testing::ElementsAre("save"));
}

}  // namespace
}  // namespace stage
