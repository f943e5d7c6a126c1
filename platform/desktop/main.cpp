#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "BuildSettings.hpp"
#include "Classes/common/feed/WebService.hpp"
#include "app/AppDelegate.hpp"
#include "platform/desktop/CommandLine.hpp"
#include "platform/desktop/Folders.hpp"
#include "platform/desktop/hosts/DesktopHosts.hpp"
#include "platform/stage/core/Log.hpp"
#include "platform/stage/io/File.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/render/View.hpp"
#include "platform/stage/scene/Director.hpp"

namespace {

using namespace morvantelisk;

// On the standard error, and in a box for a player who started the game from a menu, unless the
// desktop is waiting for the game to end.
void tellThePlayer(const std::string& what, bool inABox = true) {
  if (inABox) return stage::reportStartupError("morvantelisk", stage::StartupError(what));
  std::cerr << "morvantelisk: " << what << std::endl;
}

struct Outcome {
  bool played;
  std::string untold;  // what the player must still be told
  // In a box too: the player ended the game. The desktop, which asked by a signal, is waiting for
  // it to end, and the standard error is all that it reads.
  bool boxed;
};

// Gives up the window and the data folder before it returns, so that nothing of the game outlasts
// it while the player reads a box.
Outcome play(const desktop::Options& options) {
  stage::log(stage::LogLevel::Debug, "main", __func__);
  const std::filesystem::path resources = desktop::findResourceFolder();
  const std::filesystem::path dataFolder =
      options.dataFolder.empty() ? desktop::defaultDataFolder().string() : options.dataFolder;
  const desktop::DataFolderLock lock(dataFolder);

  stage::Director director;
  stage::files().setResourceRoot(resources);
  stage::files().setWritablePath(dataFolder);
  desktop::registerHosts({options.demoAds, settings::VersionCode, settings::VersionName});
  if (options.feedUrl) WebService::gI().setFeedUrl(*options.feedUrl);
  stage::ViewOptions view = AppDelegate::getViewOptions();
  if (options.windowSize) {
    view.width = options.windowSize->width;
    view.height = options.windowSize->height;
  }
  // Without its icon the window still opens, with the desktop's own.
  if (const std::filesystem::path icon = desktop::findIcon(); !icon.empty()) {
    if (const auto bytes = stage::readFile(icon.string())) view.icon = stage::Image::decode(*bytes);
  }
  director.setView(std::make_unique<stage::View>(view));

  AppDelegate game;
  const bool played = stage::runMainLoop(game);
  AppDelegate::Farewell farewell = game.finishWrites();
  const bool boxed = stage::getEndRequest() != stage::EndRequest::Signal;
  if (farewell.isCutShort) {
    // The data folder stays this process's until its writer has let go of the save, the box's
    // while included.
    tellThePlayer(farewell.untold, boxed);
    std::_Exit(EXIT_FAILURE);
  }
  return {played, std::move(farewell.untold), boxed};
}

}  // namespace

int main(int argc, char** argv) {
  const auto request = desktop::parseCommandLine(argc, argv);
  if (const int* status = std::get_if<int>(&request)) return *status;
  try {
    const Outcome outcome = play(std::get<desktop::Options>(request));
    if (!outcome.untold.empty()) tellThePlayer(outcome.untold, outcome.boxed);
    return outcome.played && outcome.untold.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const stage::StartupError& error) {
    tellThePlayer(error.what());
    return EXIT_FAILURE;
  }
}
