/*
 * Brings the game up off screen and moves it on one frame per call, so that the caller decides
 * when game time passes.
 */
#include "bench/support/RunningGame.hpp"

#include <cstdlib>
#include <stdexcept>

#include "platform/desktop/hosts/DesktopHosts.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/render/Renderer.hpp"

RunningGame::RunningGame()
    : folder_(std::filesystem::temp_directory_path() / "morvantelisk-game-bench") {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::filesystem::remove_all(folder_);
  // Made here and not in the initialiser list, so that SDL's variables are set first.
  director_.emplace();
  stage::files().setResourceRoot(MORVANTELISK_RESOURCES);
  stage::files().setWritablePath(folder_);
  desktop::registerHosts({});
  director_->setView(std::make_unique<stage::View>(morvantelisk::AppDelegate::getViewOptions()));
  if (!app_.onLaunch()) throw std::runtime_error("the game does not start");
  frame();
}

RunningGame::~RunningGame() {
  // The director ends before its folder is removed, and while `app_` still lives.
  director_.reset();
  std::filesystem::remove_all(folder_);
}

void RunningGame::frame() {
  director_->step(1.0f / 60);
  director_->render();
  director_->getRenderer().finish();
}

stage::Node* RunningGame::findVisible(std::string_view name) const {
  stage::Node* found = nullptr;
  // Later matches replace earlier ones, so of several the one drawn last is returned.
  director_->getRunningScene()->forEachInDrawOrder([&](stage::Node& node) {
    if (node.getName() == name && node.isVisibleInTree()) found = &node;
  });
  return found;
}
