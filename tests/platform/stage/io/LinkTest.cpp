#include "platform/stage/io/Link.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/stage/core/Shared.hpp"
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
  for (int tries = 0; hasOpeningsUnderWay() && tries < 2000; ++tries) {
    collectOpenings();
    usleep(1000);
  }
  return failures;
}

TEST_F(Link, TheOpenerGetsOneUntouchedArgumentIsNotWaitedForAndFailsByItsExitStatus) {
  const support::TemporaryFolder folder;
  const support::ScopedEnvironment path("PATH", folder.path());
  const std::string url = "https://example.com/?a=$(id) ;b='c'";
  int failures = 0;
  const auto count = [&] { ++failures; };
  EXPECT_FALSE(openLink(url)) << "There is no opener to run";
  EXPECT_TRUE(openLink(url, count));
  EXPECT_EQ(failuresOnceCollected(failures), 1) << "There is no opener to run";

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
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "A child is left to become a zombie";
  EXPECT_EQ(readPipe(pipe), "[" + url + "]");
  ASSERT_TRUE(openLink(url, count));
  EXPECT_TRUE(hasOpeningsUnderWay());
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

}  // namespace
}  // namespace stage
