#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "Classes/adapter/mrvk/Thirteen.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "app/AppDelegate.hpp"
#include "bench/window/CpuMeter.hpp"
#include "engine/thirteen/Rehearsal.hpp"
#include "platform/desktop/hosts/DesktopHosts.hpp"
#include "platform/stage/core/Clock.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/scene/Application.hpp"
#include "platform/stage/scene/Director.hpp"

namespace {

using namespace morvantelisk;
using stage::director;
using Clock = std::chrono::steady_clock;

// At the table the user either answers a play, with the arrow bobbing beside a button, or leads,
// with nothing on screen moving.
enum class Place { Home, Answering, Leading, Minimised };

// Deals after which the user first answers, and first leads.
constexpr std::uint32_t AnsweringSeed = 3;
constexpr std::uint32_t LeadingSeed = 4;

// Long enough for the last fade and the cards of the deal to come to rest.
constexpr std::chrono::seconds SettlingTime{2};
constexpr std::chrono::seconds LongestWait{90};

// Whether the running scene holds a visible node that `matches`.
bool shows(const std::function<bool(stage::Node&)>& matches) {
  bool found = false;
  director().getRunningScene()->forEachInDrawOrder(
      [&](stage::Node& node) { found = found || (matches(node) && node.isVisibleInTree()); });
  return found;
}

template <class T>
bool showsA() {
  return shows([](stage::Node& node) { return dynamic_cast<T*>(&node) != nullptr; });
}

// The game as a player starts it, who then leaves it alone in one place. Once the screen has
// settled there, it measures for a while and then ends the game as SIGTERM would.
class LeftAlone : public stage::Application {
public:
  LeftAlone(Place place, std::chrono::duration<double> seconds)
      : place_(place), seconds_(seconds), launched_(Clock::now()) {}
  LeftAlone(const LeftAlone&) = delete;
  LeftAlone& operator=(const LeftAlone&) = delete;
  ~LeftAlone() override {
    if (ender_.joinable()) ender_.join();
  }

  bool onLaunch() override {
    if (place_ == Place::Answering || place_ == Place::Leading) {
      rehearsal_.emplace(place_ == Place::Answering ? AnsweringSeed : LeadingSeed);
    }
    if (!game_.onLaunch()) return false;
    // No reward, request for a rating or lack of money comes in the way.
    qv::set<data::DailyRewardAvailable>(false);
    qv::set<data::DailyRewardTime>(stage::WallClock::secondsSince1970());
    qv::set<data::RateAnswer>(AppRate::Declined);
    qv::set<data::Money>(5'000'000, UserSeat);
    watch_ = stage::scheduler().schedule([this](float) { look(); });
    return true;
  }
  void onEnterBackground() override { game_.onEnterBackground(); }
  void onEnterForeground() override { game_.onEnterForeground(); }

  const std::optional<CpuMeter>& getMeter() const { return meter_; }

private:
  void look() {
    if (ender_.joinable()) return;
    if (Clock::now() - launched_ > LongestWait) return endIn(std::chrono::seconds{0});
    if (!isInPlace()) {
      settledSince_.reset();
      return;
    }
    if (!settledSince_) settledSince_ = Clock::now();
    if (Clock::now() - *settledSince_ < SettlingTime) return;
    meter_.emplace();
    if (place_ == Place::Minimised) game_.onEnterBackground();
    endIn(seconds_);
  }

  bool isInPlace() {
    if (director().isChangingScene() || !director().getRunningScene()) return false;
    if (!rehearsal_) return showsA<HomeScene>();
    if (showsA<HomeScene>() && !std::exchange(tableOpened_, true)) {
      GameScene_MRVK::openScene(true, PointMode::CountCard);
    }
    // The user's turn, with every event of the moves before it shown.
    const auto named = [](const char* name) {
      return [name](stage::Node& node) { return node.getName() == name; };
    };
    const bool usersTurn = showsA<GameScene_MRVK>() && !eventQueue().getNextEvent() &&
                           !currentState().isOver() && shows(named("playButton"));
    if (usersTurn && shows(named("actionIndicator")) != (place_ == Place::Answering)) {
      std::cerr << "game_window: the deal gives the user another turn than the one asked for\n";
      endIn(std::chrono::seconds{0});
      return false;
    }
    return usersTurn;
  }

  // SDL turns the signal into a request to quit, which also wakes a minimised main loop.
  void endIn(std::chrono::duration<double> delay) {
    ender_ = std::thread([delay] {
      std::this_thread::sleep_for(delay);
      std::raise(SIGTERM);
    });
  }

  Place place_;
  std::chrono::duration<double> seconds_;
  Clock::time_point launched_;
  std::optional<engine_mrvk::thirteen::Rehearsal> rehearsal_;
  AppDelegate game_;
  stage::Subscription watch_;
  std::optional<Clock::time_point> settledSince_;
  bool tableOpened_ = false;
  std::optional<CpuMeter> meter_;
  std::thread ender_;
};

std::optional<Place> placeNamed(std::string_view name) {
  if (name == "home") return Place::Home;
  if (name == "answering") return Place::Answering;
  if (name == "leading") return Place::Leading;
  if (name == "minimised") return Place::Minimised;
  return std::nullopt;
}

}  // namespace

// The game in a real window, with its real main loop, left alone at home, at the table on the
// user's turn to answer or to lead, or minimised at home. Prints the percentage of a core that the
// whole process used over SECONDS (5) once the screen had settled there. Usage: game_window
// home|answering|leading|minimised [SECONDS]
int main(int argc, char** argv) {
  const std::optional<Place> place = placeNamed(argc > 1 ? argv[1] : "");
  if (!place) {
    std::cerr << "Usage: game_window home|answering|leading|minimised [SECONDS]\n";
    return 2;
  }
  const std::chrono::duration<double> seconds{argc > 2 ? std::stod(argv[2]) : 5};
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("morvantelisk-game-window-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  bool measured = false;
  try {
    stage::Director director;
    stage::files().setResourceRoot(MORVANTELISK_RESOURCES);
    stage::files().setWritablePath(folder);
    desktop::registerHosts({});
    LeftAlone game(*place, seconds);
    if (stage::runMainLoop(game) && game.getMeter()) {
      std::cout << game.getMeter()->percentOfACore() << std::endl;
      measured = true;
    }
  } catch (const stage::StartupError& error) {
    std::cerr << "game_window: " << error.what() << '\n';
  }
  std::filesystem::remove_all(folder);
  if (!measured) std::cerr << "game_window: the game did not settle there\n";
  return measured ? 0 : 1;
}
