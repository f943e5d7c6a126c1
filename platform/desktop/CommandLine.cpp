/*
 * Reads the command line into `Options` with CLI11. The parser writes into the options while it
 * runs, through references and callbacks, and whatever ends the run early, be it help, the version
 * or a bad value, arrives as one exception that becomes an exit status.
 */
#include "platform/desktop/CommandLine.hpp"

#include <CLI/CLI.hpp>
#include <charconv>

#include "BuildSettings.hpp"
#include "platform/stage/render/View.hpp"

namespace desktop {
namespace {

constexpr int ShortestSide = 160;
constexpr int LongestSide = 8192;

// 0 unless `text` is a number of pixels that a window may have.
int parseSide(std::string_view text) {
  int side = 0;
  // The whole text must be digits: "12a" stops at the "a". Empty or overflowing text can pass this
  // test but leaves `side` at 0, which the range then refuses.
  const bool isNumber = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
  return isNumber && side >= ShortestSide && side <= LongestSide ? side : 0;
}

WindowSize parseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  // For "1280x720" the cross is at 4, which gives "1280" and "720". Without a cross, npos + 1
  // wraps to 0 and both sides read the whole text, so "800" would pass as a square but for the
  // npos test below.
  const WindowSize size{parseSide(text.substr(0, cross)), parseSide(text.substr(cross + 1))};
  if (cross == std::string_view::npos || size.width == 0 || size.height == 0) {
    // This is a kind of `ParseError`, so the handler in `parseCommandLine` catches it.
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from " +
                                             std::to_string(ShortestSide) + " to " +
                                             std::to_string(LongestSide) + ", such as 1280x720");
  }
  return size;
}

// CLI11 takes an empty answer as approval and any other text as the complaint.
std::string complainUnlessWebAddress(const std::string& url) {
  const bool fine = url.empty() || url.starts_with("http://") || url.starts_with("https://");
  return fine ? "" : "expected an http or https address";
}

}  // namespace

std::variant<Options, int> parseCommandLine(int argc, const char* const* argv) {
  Options options;
  CLI::App app("MorvanTelisk: thirteen against three computer opponents.", "morvantelisk");
  app.set_version_flag("--version",
                       std::string("MorvanTelisk ") + morvantelisk::settings::VersionName);
  app.add_option("--data-dir", options.dataFolder,
                 "Keep the save here, not in $XDG_DATA_HOME/morvantelisk")
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.windowSize = parseSize(text); },
         "The window's size in pixels (" + std::to_string(stage::ViewOptions{}.width) + "x" +
             std::to_string(stage::ViewOptions{}.height) + ")")
      ->type_name("WxH");
  app.add_option_function<std::string>(
         "--feed-url", [&](const std::string& url) { options.feedUrl = url; },
         "Fetch notices and promotions from this address")
      ->type_name("URL")
      ->check(complainUnlessWebAddress);
  app.add_flag("--demo-ads", options.demoAds, "Show labelled stand-ins where ads would be");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Prints the help, version or error and gives the status, which is 0 for the first two.
    return app.exit(error);
  }
  return options;
}

}  // namespace desktop
