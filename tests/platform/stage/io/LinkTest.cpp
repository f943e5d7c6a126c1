#include "platform/stage/io/Link.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <latch>
#include <semaphore>
#include <string>
#include <tuple>

#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/FileWriter.hpp"
#include "tests/support/stage/Children.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/ScopedEnvironment.hpp"
#include "tests/support/stage/TemporaryFolder.hpp"

namespace stage {
namespace {

struct Link : testing::Test {
  ~Link() override { destroySharedObjects(); }

  support::LogCapture log;
};

TEST_F(Link, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  setLinkOpener([&](const std::string& url) { return opened.push_back(url), true; });
  for (const char* url :
       {"", "--help", "/bin/sh", "file:///etc/passwd", "httpx://a", "http://a\n"}) {
    EXPECT_FALSE(openLink(url)) << url;
  }
  EXPECT_TRUE(openLink("http://a"));
  EXPECT_TRUE(openLink("HTTPS://b"));
  EXPECT_THAT(opened, testing::ElementsAre("http://a", "HTTPS://b"));
}

// What the stand-in says down the pipe: opening it waits for the writer, as a file read never does.
std::string readPipe(const std::string& path) {
  std::ifstream pipe(path);
  return {std::istreambuf_iterator<char>(pipe), {}};
}

// Waits for the openers under way, and says how many failed.
int failuresOnceCollected(int& failures) {
  while (hasOpeningsUnderWay() && support::awaitAnEndedChild()) collectOpenings();
  return failures;
}

TEST_F(Link, TheOpenerGetsOneUntouchedArgumentIsNotWaitedForAndFailsByItsExitStatus) {
  const support::TemporaryFolder folder;
  const support::ScopedEnvironment path("PATH", folder.path());
  const std::string url = "https://example.com/?a=$(id) ;b='c'";
  int failures = 0;
  const auto count = [&] { ++failures; };
  EXPECT_FALSE(openLink(url)) << "There is no opener to run";
  EXPECT_FALSE(openLink(url, count));
  EXPECT_EQ(failures, 1) << "There is no opener to run";

  // The stand-in cannot end before the pipe is read.
  const std::string pipe = folder.path() + "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string opener = folder.path() + "xdg-open";
  const auto standIn = [&](int status) {
    folder.write("xdg-open",
                 "#!/bin/sh\nprintf '[%s]' \"$@\" >'" + pipe + "'\nexit " + std::to_string(status));
    chmod(opener.c_str(), 0700);
  };
  standIn(0);
  ASSERT_TRUE(openLink(url));
  EXPECT_TRUE(hasOpeningsUnderWay()) << "The opener is to be reaped";
  EXPECT_EQ(readPipe(pipe), "[" + url + "]");
  ASSERT_TRUE(openLink(url, count));
  EXPECT_EQ(readPipe(pipe), "[" + url + "]");
  EXPECT_EQ(failuresOnceCollected(failures), 1);
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "A child is left to become a zombie";

  // As the opener says when it finds no browser.
  standIn(3);
  ASSERT_TRUE(openLocalPage(opener, "en", count));
  EXPECT_EQ(readPipe(pipe), "[file://" + opener + "#en]");
  EXPECT_EQ(failuresOnceCollected(failures), 2);

  EXPECT_FALSE(openLocalPage(opener, "en\"x", count)) << "A part is a plain name";
  EXPECT_EQ(failures, 3);
}

// How to play is opened from the main thread, which must not freeze while a slow disk takes the
// save: the opener starts while the write is under way. The write's sync lasts until the links are
// open, or until a bound that only an opener that waits for it reaches.
TEST_F(Link, OpensWithoutWaitingForAWriteUnderWay) {
  constexpr std::chrono::seconds SlowestSync{10};
  const support::TemporaryFolder folder;
  const support::ScopedEnvironment path("PATH", folder.path());
  chmod(folder.write("xdg-open", "#!/bin/sh\nexit 0").c_str(), 0700);
  std::latch syncing(1);
  std::binary_semaphore opened(0);
  files().setWriteFault([&](WriteStep step) {
    if (step == WriteStep::Sync) {
      syncing.count_down();
      std::ignore = opened.try_acquire_for(SlowestSync);
    }
    return false;
  });
  FileWriter save(folder.path() + "save");
  save.write("bytes");
  syncing.wait();

  int failures = 0;
  const auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(openLink("https://example.com/rules", [&] { ++failures; }));
  EXPECT_TRUE(openLink("https://example.com/fans"));
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  const bool writing = save.isBusy();
  opened.release();
  EXPECT_TRUE(writing) << "Opening waited for the write, " << took.count() << " s";
  EXPECT_EQ(failuresOnceCollected(failures), 0);
  EXPECT_TRUE(save.wait());
}

}  // namespace
}  // namespace stage
