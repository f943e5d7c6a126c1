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

// The opener gets a session of its own, so that a Ctrl-C at the game's terminal leaves it and the
// browser that it starts. Unlike a fork, a spawn copies nothing of the game and runs no at-fork
// handlers; and what the game opened close-on-exec, such as its hold on the data folder, does not
// come along. -1 if it cannot start.
pid_t startOpener(const std::string& url) {
  const char* const arguments[] = {"xdg-open", url.c_str(), nullptr};
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t opener = -1;
  const int error = posix_spawnp(&opener, arguments[0], nullptr, &attributes,
                                 const_cast<char* const*>(arguments), environ);
  posix_spawnattr_destroy(&attributes);
  return error == 0 ? opener : -1;
}

struct Opening {
  pid_t opener;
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
  // The opener is the game's child until it ends, and is reaped as the game learns of its end.
  const pid_t opener = startOpener(address);
  if (opener < 0) {
    fail(address, onFailure);
    return false;
  }
  browser.underWay.push_back({opener, address, std::move(onFailure)});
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
    const pid_t ended = waitpid(opening.opener, &status, WNOHANG);
    if (ended == 0 || (ended < 0 && errno == EINTR)) return false;
    const bool hasFailed = ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    if (hasFailed && opening.onFailure) failed.push_back(std::move(opening));
    return true;
  });
  // A failure may open another page.
  for (const Opening& opening : failed) fail(opening.address, opening.onFailure);
}

bool hasOpeningsUnderWay() { return !shared<Browser>().underWay.empty(); }

void setLinkOpener(LinkOpener opener) { shared<Browser>().open = std::move(opener); }

}  // namespace stage
