#include "platform/stage/io/Link.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/File.hpp"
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

TEST_F(Link, TheBrowserGetsOneUntouchedArgumentAndIsNotWaitedFor) {
  const support::TemporaryFolder folder;
  const support::ScopedEnvironment path("PATH", folder.path());
  const std::string url = "https://example.com/?a=$(id) ;b='c'";
  EXPECT_FALSE(openLink(url));

  // The stand-in browser cannot end before the pipe is read.
  const std::string pipe = folder.path() + "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  chmod(folder.write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >'" + pipe + "'").c_str(), 0700);
  ASSERT_TRUE(openLink(url));
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "A child is left to become a zombie";
  EXPECT_EQ(readFile(pipe), "[" + url + "]");
}

}  // namespace
}  // namespace stage
