#include "platform/stage/io/Link.hpp"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Shared.hpp"

namespace stage {
namespace {

bool isWebAddress(const std::string& url) {
  const auto hasScheme = [&](std::string_view scheme) {
    return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  const auto isControl = [](unsigned char byte) { return byte < ' '; };
  return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isControl);
}

// A short-lived child starts the browser and ends. The browser is thereby no child of the game: it
// leaves no zombie, and it outlives a Ctrl-C.
bool openInBrowser(const std::string& url) {
  const char* const arguments[] = {"xdg-open", url.c_str(), nullptr};
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    setsid();
    _exit(posix_spawnp(nullptr, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments),
                       environ));
  }
  int status = -1;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return status == 0;
}

struct Browser {
  LinkOpener open = openInBrowser;
};

bool openIf(bool acceptable, const std::string& address) {
  if (acceptable && shared<Browser>().open(address)) return true;
  log(LogLevel::Warning, "link", "Cannot open ", address);
  return false;
}

}  // namespace

bool openLink(const std::string& url) { return openIf(isWebAddress(url), url); }

bool openLocalPage(const std::string& path) {
  std::error_code error;
  // An absolute path cannot be mistaken for an option or a scheme.
  const std::filesystem::path page = std::filesystem::absolute(path, error);
  return openIf(std::filesystem::is_regular_file(page, error), page);
}

void setLinkOpener(LinkOpener opener) { shared<Browser>().open = std::move(opener); }

}  // namespace stage
