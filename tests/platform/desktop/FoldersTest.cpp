#include "platform/desktop/Folders.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/Link.hpp"
#include "platform/stage/render/View.hpp"
#include "tests/support/stage/Children.hpp"
#include "tests/support/stage/ScopedEnvironment.hpp"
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

// The opener of a link, which a fork does not start, holds the folder no more than a forked child:
// the browser that it starts may outlive the game.
TEST(Folders, NoOpenerHoldsTheLock) {
  const support::TemporaryFolder data, bin;
  const support::ScopedEnvironment path("PATH", bin.path() + ":/usr/bin:/bin");
  const std::string told = bin.path() + "told";
  // Ends well only once it is told, so that it ran while the folder was tried; fails after ten
  // seconds.
  std::ofstream(bin.path() + "xdg-open")
      << "#!/bin/sh\nfor i in $(seq 200); do [ -e '" << told << "' ] && exit 0; sleep 0.05; done\n"
      << "exit 1\n";
  std::filesystem::permissions(bin.path() + "xdg-open", std::filesystem::perms::owner_all);
  bool failed = false;
  {
    const DataFolderLock lock(data.path());
    ASSERT_TRUE(stage::openLink("https://example.com/rules", [&] { failed = true; }));
  }
  EXPECT_FALSE(isTaken(data.path())) << "The opener holds the folder";

  std::ofstream(told).close();  // tells the opener to end
  while (stage::hasOpeningsUnderWay() && support::awaitAnEndedChild()) stage::collectOpenings();
  EXPECT_FALSE(stage::hasOpeningsUnderWay()) << "The opener is still running";
  EXPECT_FALSE(failed) << "The opener did not wait to be told";
  stage::destroySharedObjects();
}

}  // namespace
}  // namespace desktop
