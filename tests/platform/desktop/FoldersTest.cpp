#include "platform/desktop/Folders.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <optional>

#include "platform/stage/render/View.hpp"
#include "tests/support/stage/TemporaryFolder.hpp"

namespace desktop {
namespace {

// Whether the folder is refused as another copy's.
bool isTaken(const std::string& folder) {
  try {
    const DataFolderLock lock(folder);
    return false;
  } catch (const stage::StartupError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("another copy")) << folder;
    return true;
  }
}

TEST(Folders, EachOfTwoLocksLetsGoOfItsFolderWhenItEnds) {
  for (const bool firstEndsFirst : {true, false}) {
    const support::TemporaryFolder first, second;
    std::optional<DataFolderLock> firstLock(std::in_place, first.path());
    std::optional<DataFolderLock> secondLock(std::in_place, second.path());
    EXPECT_TRUE(isTaken(first.path()));
    EXPECT_TRUE(isTaken(second.path()));

    (firstEndsFirst ? firstLock : secondLock).reset();
    EXPECT_EQ(isTaken(first.path()), !firstEndsFirst) << "first ending first: " << firstEndsFirst;
    (firstEndsFirst ? secondLock : firstLock).reset();
    EXPECT_FALSE(isTaken(first.path())) << "first ending first: " << firstEndsFirst;
    EXPECT_FALSE(isTaken(second.path())) << "first ending first: " << firstEndsFirst;
  }
}

// A child forked while the game holds two folders, which outlives the game, holds neither. The
// child lets go as it starts, so the test waits until it has.
TEST(Folders, NoChildHoldsAnyOfTwoLocks) {
  const support::TemporaryFolder first, second;
  std::array<int, 2> started{}, told{};
  ASSERT_EQ(pipe(started.data()), 0);
  ASSERT_EQ(pipe(told.data()), 0);
  pid_t child = -1;
  {
    const DataFolderLock firstLock(first.path()), secondLock(second.path());
    child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(20);  // a child that is never told ends with SIGALRM
      char byte = 0;
      _exit(write(started[1], &byte, 1) == 1 && read(told[0], &byte, 1) == 1 ? 0 : 1);
    }
  }
  char byte = 0;
  ASSERT_EQ(read(started[0], &byte, 1), 1);
  EXPECT_FALSE(isTaken(first.path()));
  EXPECT_FALSE(isTaken(second.path()));

  ASSERT_EQ(write(told[1], &byte, 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (const int end : {started[0], started[1], told[0], told[1]}) close(end);
}

}  // namespace
}  // namespace desktop
