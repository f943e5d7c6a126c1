#include "platform/stage/io/Link.hpp"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Shared.hpp"

namespace stage {
namespace {

// What the opener's stand-in child ends with if there is no opener to run.
constexpr int CannotStart = 127;

// A short-lived child of our own starts the opener, and ends at once or, if `untilItEnds`, with
// the opener's exit status. The browser that the opener starts is thereby no child of the game, and
// it outlives a Ctrl-C.
pid_t startOpener(const std::string& url, bool untilItEnds) {
  const char* const arguments[] = {"xdg-open", url.c_str(), nullptr};
  const pid_t child = fork();
  if (child != 0) return child;
  setsid();
  pid_t opener = -1;
  if (posix_spawnp(&opener, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments),
                   environ) != 0) {
    _exit(CannotStart);
  }
  if (!untilItEnds) _exit(0);
  int status = 0;
  while (waitpid(opener, &status, 0) < 0 && errno == EINTR) continue;
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : CannotStart);
}

bool hasEndedWell(pid_t child) {
  int status = -1;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Opening {
  pid_t child;
  std::string address;
  LinkFailure onFailure;
};

struct Browser {
  LinkOpener open;
  std::vector<Opening> underWay;
};

void fail(const std::string& address, const LinkFailure& onFailure) {
  log(LogLevel::Warning, "link", "Cannot open ", address);
  if (onFailure) onFailure();
}

bool openIf(bool acceptable, const std::string& address, LinkFailure onFailure) {
  Browser& browser = shared<Browser>();
  if (!acceptable) {
    fail(address, onFailure);
    return false;
  }
  if (browser.open) {
    if (browser.open(address)) return true;
    fail(address, onFailure);
    return false;
  }
  // Without a failure to report, nothing waits for the opener.
  const pid_t child = startOpener(address, static_cast<bool>(onFailure));
  if (child < 0 || (!onFailure && !hasEndedWell(child))) {
    fail(address, onFailure);
    return false;
  }
  if (onFailure) browser.underWay.push_back({child, address, std::move(onFailure)});
  return true;
}

// Like a web address: a file's path with its odd bytes escaped, and the part after a '#'.
std::string fileAddress(const std::filesystem::path& page, const std::string& part) {
  std::string address = "file://";
  for (const unsigned char byte : page.native()) {
    if (std::isalnum(byte) || std::strchr("/-._~", byte)) {
      address += static_cast<char>(byte);
    } else {
      constexpr const char* Digits = "0123456789ABCDEF";
      address += {'%', Digits[byte >> 4], Digits[byte & 15]};
    }
  }
  return part.empty() ? address : address + "#" + part;
}

}  // namespace

bool isWebAddress(const std::string& url) {
  const auto hasScheme = [&](std::string_view scheme) {
    return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  const auto isControl = [](unsigned char byte) { return byte < ' '; };
  return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isControl);
}

bool openLink(const std::string& url, LinkFailure onFailure) {
  return openIf(isWebAddress(url), url, std::move(onFailure));
}

bool openLocalPage(const std::string& path, const std::string& part, LinkFailure onFailure) {
  std::error_code error;
  const std::filesystem::path page = std::filesystem::absolute(path, error);
  const bool isPart = std::ranges::all_of(part, [](unsigned char c) { return std::isalnum(c); });
  return openIf(std::filesystem::is_regular_file(page, error) && isPart, fileAddress(page, part),
                std::move(onFailure));
}

void collectOpenings() {
  std::vector<Opening>& underWay = shared<Browser>().underWay;
  std::vector<Opening> failed;
  std::erase_if(underWay, [&](Opening& opening) {
    int status = 0;
    const pid_t ended = waitpid(opening.child, &status, WNOHANG);
    if (ended == 0 || (ended < 0 && errno == EINTR)) return false;
    if (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      failed.push_back(std::move(opening));
    }
    return true;
  });
  // A failure may open another page.
  for (const Opening& opening : failed) fail(opening.address, opening.onFailure);
}

bool hasOpeningsUnderWay() { return !shared<Browser>().underWay.empty(); }

void setLinkOpener(LinkOpener opener) { shared<Browser>().open = std::move(opener); }

}  // namespace stage
