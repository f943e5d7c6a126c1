/*
 * Checks how files are read, searched for and written, with faults set for single steps in place
 * of a failing disk. Reads hand back either the bytes or an error code, and writes leave the old
 * file or the new one whole. The last test follows the user defaults through the same write path
 * and across a restart of the shared objects. Each test works in its own temporary folder and ends
 * the shared objects when it is done.
 */
#include "platform/stage/io/FileUtils.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cerrno>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/UserDefaults.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/TemporaryFolder.hpp"

namespace stage {
namespace {

using testing::ElementsAre;

struct Files : testing::Test {
  ~Files() override { destroySharedObjects(); }

  support::LogCapture log;
  support::TemporaryFolder folder;
};

TEST_F(Files, AWriteThatTakesNothingIsAFullDiskRatherThanAReasonToTryForEver) {
  // Static, so that the function below can use it without a capture.
  static std::string taken;
  const auto takesTwo = [](int, const void* bytes, std::size_t count) -> ssize_t {
    taken.append(static_cast<const char*>(bytes), std::min<std::size_t>(count, 2));
    return static_cast<ssize_t>(std::min<std::size_t>(count, 2));
  };
  const auto takesNothing = [](int, const void*, std::size_t) -> ssize_t { return 0; };
  // The bytes go out as ab, cd and e, so each call must carry on where the last one stopped.
  EXPECT_TRUE(writeAll(-1, "abcde", takesTwo));
  EXPECT_EQ(taken, "abcde");
  // Cleared so that the ENOSPC below can only come from the write that took nothing.
  errno = 0;
  EXPECT_FALSE(writeAll(-1, "abcde", takesNothing));
  EXPECT_EQ(errno, ENOSPC);
}

TEST_F(Files, AReadSaysWhyItFailed) {
  const std::string path = folder.write("save", "bytes");
  EXPECT_EQ(files().readStored(path).bytes, "bytes");
  EXPECT_EQ(files().readStored(path + ".missing").error, ENOENT);
  for (const ReadStep failing : {ReadStep::Open, ReadStep::Read}) {
    // The fault gives the error to report for a step, or 0 to let the step go ahead.
    files().setReadFault([=](ReadStep step) { return step == failing ? EACCES : 0; });
    const FileContents contents = files().readStored(path);
    EXPECT_EQ(contents.error, EACCES);
    EXPECT_EQ(contents.bytes, "");
  }
}

// A FIFO without a writer would hold the read up for good, and a device may never end.
TEST_F(Files, AReadTakesOnlyARegularFileAndStopsAtItsLimit) {
  const std::string fifo = folder.path() + "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = folder.write("big", std::string(1001, 'x'));
  const struct {
    std::string path;
    int error;
  } refused[] = {{fifo, NotARegularFile},
                 {"/dev/zero", NotARegularFile},
                 {folder.path(), EISDIR},
                 {big, LargerThanLimit}};
  for (const auto& [path, error] : refused) {
    const FileContents contents = files().readStored(path, 1000);
    EXPECT_EQ(contents.error, error) << path;
    EXPECT_EQ(contents.bytes, "") << path;
  }
  // The limit itself is allowed: 1001 bytes pass at 1001 but were refused at 1000.
  EXPECT_EQ(files().readStored(big, 1001).bytes.size(), 1001u);
  EXPECT_EQ(describeReadError(NotARegularFile), "not a regular file");
}

TEST_F(Files, SearchesEachPathInTurnAndWithinItEachResolution) {
  for (const char* name : {"one/a/hd/x", "one/a/sd/x", "one/a/x", "one/y", "two/hd/y", "two/sd/z",
                           "two/z", "top", "one/top"}) {
    // Each file holds its own path, so what is read tells which file was found.
    folder.write(name, name);
  }
  files().setResourceRoot(folder.path());
  files().addSearchPath("one");
  files().addSearchPath(folder.path() + "two/");
  files().setSearchResolutionsOrder({"hd", "sd/"});

  // The resolution folder goes between the folder in the name and the file: a/x is sought as
  // a/hd/x.
  EXPECT_EQ(files().read("a/x"), "one/a/hd/x");
  // An earlier search path wins even without a resolution folder, so one/y comes before two/hd/y.
  EXPECT_EQ(files().read("y"), "one/y");
  EXPECT_EQ(files().read("z"), "two/sd/z");
  // The resource root is searched before the added paths, so one/top is not reached.
  EXPECT_EQ(files().read("top"), "top");
  EXPECT_EQ(files().read(files().fullPath("z")), "two/sd/z");
  // An empty name, a folder, a file that lies deeper and a path from the system's root all find
  // nothing.
  for (const char* missing : {"", "a", "x", "/y"}) EXPECT_EQ(files().fullPath(missing), "");

  files().setSearchResolutionsOrder({"sd"});
  // The new order must also replace what was found for the same name before.
  EXPECT_EQ(files().read("a/x"), "one/a/sd/x");
}

TEST_F(Files, AFailedWriteIsReportedAndLeavesAWholeFileAndNoLitter) {
  using enum WriteStep;
  for (const WriteStep failing : {Create, Write, Sync, Rename, SyncFolder}) {
    const std::string path = folder.write("save", "old");
    files().setWriteFault([=](WriteStep step) { return step == failing; });
    EXPECT_FALSE(files().write(path, "new"));
    // By the time the folder is synced the rename has happened, so the new bytes are in place
    // although the write reports failure.
    EXPECT_EQ(readFile(path), failing == SyncFolder ? "new" : "old");
    EXPECT_THAT(folder.list(), ElementsAre("save"));
  }
  EXPECT_EQ(log.messages(LogLevel::Error).size(), 5u);

  files().setWriteFault({});
  // Zero bytes must come back unchanged, not end the text early.
  const std::string bytes(200'000, '\0');
  EXPECT_TRUE(files().write(folder.path() + "save", bytes));
  EXPECT_EQ(readFile(folder.path() + "save"), bytes);
  EXPECT_FALSE(files().write(folder.path() + "no/such/folder", ""));
  EXPECT_EQ(readFile(folder.path()), std::nullopt);
}

// As the save is, so that a slow disk holds up no frame.
TEST_F(Files, UserDefaultsAreWrittenOffTheCallersThreadAndOutliveTheRun) {
  files().setWritablePath(folder.path() + "not/yet/there");
  std::mutex mutex;
  std::vector<std::thread::id> writers;
  // Fails no step and only notes which thread runs it. The mutex is there because those calls come
  // from another thread.
  files().setWriteFault([&](WriteStep) {
    const std::scoped_lock lock(mutex);
    writers.push_back(std::this_thread::get_id());
    return false;
  });
  userDefaults().set("kept", 13);
  userDefaults().set("removed", "soon");
  userDefaults().remove("removed");
  EXPECT_EQ(userDefaults().get("kept").asInt(), 13);
  files().setWriteFault({});
  EXPECT_THAT(writers, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(writers, testing::Each(testing::Ne(std::this_thread::get_id())));

  // Ends the first run, so the values below can only come from the file. The new file utilities
  // have to be given the folder again before the defaults are read.
  destroySharedObjects();
  files().setWritablePath(folder.path() + "not/yet/there");
  EXPECT_EQ(userDefaults().get("kept").asInt(), 13);
  EXPECT_TRUE(userDefaults().get("removed").isNull());
}

}  // namespace
}  // namespace stage
