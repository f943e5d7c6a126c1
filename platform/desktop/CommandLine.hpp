#pragma once

#include <optional>
#include <string>
#include <variant>

namespace desktop {

struct WindowSize {
  int width = 0;
  int height = 0;
};

struct Options {
  std::string dataFolder;  // empty for the usual one
  std::optional<WindowSize> windowSize;
  std::optional<std::string> feedUrl;
  bool demoAds = false;
};

// What the player asked for; or, when help, the version or an error has been printed and there is
// nothing to run, the status to exit with.
std::variant<Options, int> parseCommandLine(int argc, const char* const* argv);

}  // namespace desktop
