#include <cstdlib>
#include <string>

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

// On the standard error, and in a box for a player who started the game from a menu.
void tellThePlayer(const std::string& what) {
  stage::reportStartupError("morvantelisk", stage::StartupError(what));
}

bool play(const desktop::Options& options) {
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
  if (!game.finishWrites()) {
    tellThePlayer("the disk refused the last save, so the game as it stood is not kept in " +
                  dataFolder.string());
    return false;
  }
  return played;
}

}  // namespace

int main(int argc, char** argv) {
  const auto request = desktop::parseCommandLine(argc, argv);
  if (const int* status = std::get_if<int>(&request)) return *status;
  try {
    return play(std::get<desktop::Options>(request)) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const stage::StartupError& error) {
    tellThePlayer(error.what());
    return EXIT_FAILURE;
  }
}
