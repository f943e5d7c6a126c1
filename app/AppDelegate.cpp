/*
 * Starts the game, pauses and resumes it with its window, and ends it once the save has been dealt
 * with. onLaunch goes in a fixed order: file encoding and view, saved values, services, resource
 * paths and checks, then the first scene and the watch on the save. At the end finishWrites first
 * stops play, then keeps drawing frames while the disk works, and turns the outcome into a text
 * for the player. The flag stopped_ makes the stopping happen once per launch.
 */
#include "app/AppDelegate.hpp"

#include <array>
#include <chrono>
#include <utility>

#include "BuildSettings.hpp"
#include "Classes/common/AppRateManager.hpp"
#include "Classes/common/Money.hpp"
#include "Classes/common/dialogs/InfoDialog.hpp"
#include "Classes/common/feed/Config.hpp"
#include "Classes/common/feed/WebService.hpp"
#include "Classes/common/localization/LanguageSwitcher.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/home-scene/LaunchScene.hpp"
#include "app/ResourceCheck.hpp"
#include "app/encoding/ResourceEncoding.hpp"
#include "app/services/AdsBuilder.hpp"
#include "app/services/Factories.hpp"
#include "app/services/ServiceLocator.hpp"
#include "libraries/qv-library/src/Classes/utility/NodeUtils.hpp"
#include "platform/stage/core/Clock.hpp"
#include "platform/stage/core/EnumTable.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/render/SpriteFrame.hpp"
#include "platform/stage/scene/Application.hpp"
#include "platform/stage/scene/Director.hpp"
#include "platform/stage/scene/Scene.hpp"

namespace morvantelisk {
namespace {

using stage::director;
using stage::files;
using stage::SteadyClock;
using Seconds = std::chrono::duration<float>;

// A save that takes longer at the end is told on screen.
constexpr std::chrono::seconds QuietWait{1};
// How long the end waits for the disk at the most. The player who closed the window is told what
// was not kept; the desktop, as at logging out, may not wait long, and the save before the last is
// kept.
constexpr std::chrono::seconds WaitForThePlayer{10};
constexpr std::chrono::seconds WaitForTheDesktop{3};

struct Package {
  float contentScale;
  const char* name;
};

constexpr stage::EnumTable<ResourcesPackage, Package> Packages{{
    {ResourcesPackage::Low, {1, "iphone"}},
    {ResourcesPackage::High, {2, "iphonehd"}},
    {ResourcesPackage::Highest, {4, "ipadhd"}},
}};

constexpr std::array SearchPaths{"Resources-gen",        "Resources-gen/scenes",
                                 "Resources-gen/fonts",  "Resources-gen/auto",
                                 "Resources-gen/spine",  "Resources-main",
                                 "Resources-main/sound", "Resources-main/particles"};

// Six values, and one write.
void countLaunch() {
  // The object needs its name: it holds the writes until the end of the function, while an unnamed
  // one would be gone after this line.
  const Preferences::HeldWrites together;
  const auto addOne = [](unsigned& count) { ++count; };
  qv::getAndSet<data::Launches>(addOne);
  qv::getAndSet<data::LaunchesSinceInterstitial>(addOne);
  AppRateManager::getInstance().initialize();
}

void registerServices() {
  ServiceLocator::registerAudio(AudioFactory::create(AudioFactory::Type::Common));
  ServiceLocator::registerAdsAdmob(AdsBuilder(AdsBuilder::Type::AdMob)
                                       .setAppAdId(settings::AdMobAppId)
                                       .setBannerAdId(settings::AdMobBannerId)
                                       .setInterstitialAdId(settings::AdMobInterstitialId)
                                       .setRewardedVideoId(settings::AdMobRewardedId)
                                       .build());
  ServiceLocator::registerAdsUnity(AdsBuilder(AdsBuilder::Type::Unity)
                                       .setAppAdId(settings::UnityGameId)
                                       .setBannerAdId("banner")
                                       .setInterstitialAdId("video")
                                       .setRewardedVideoId("rewardedVideo")
                                       .build());
}

// High, for example, sets a scale of 2, adds "Resources-main/iphonehd" after the common paths and
// looks for the resolutions "iphonehd" and "resources-iphonehd".
void usePackage(ResourcesPackage choice) {
  const Package& package = Packages[choice];
  const std::string name = package.name;
  director().setContentScaleFactor(package.contentScale);
  for (const char* path : SearchPaths) files().addSearchPath(path);
  files().addSearchPath("Resources-main/" + name);
  files().setSearchResolutionsOrder({name, "resources-" + name});
}

// Returns how many there were.
int loadSpriteSheets() {
  for (int index = 0;; ++index) {
    const std::string sheet = qv::toString("pack-", index, ".plist");
    if (!files().exists(sheet)) return index;
    stage::spriteFrames().addSheet(sheet, qv::toString("pack-", index, ".png"));
  }
}

// Whole seconds, rounded up, so that the notice never promises less than the wait.
std::string secondsLeft(SteadyClock::TimePoint deadline) {
  // With 9.2 s left this says 10. Once the deadline has passed the count is zero or less, and 1 is
  // said instead.
  const auto left = std::chrono::ceil<std::chrono::seconds>(deadline - SteadyClock::now());
  return std::to_string(std::max<long long>(left.count(), 1));
}

// A dialog opened on the launch scene would go with it.
bool isSettledPastLaunch() {
  const stage::Scene* scene = director().getRunningScene();
  // During a change of scene the answer is no, so the caller has to ask again later.
  if (!scene || director().isChangingScene()) return false;
  const auto content = scene->getChildren();
  // The launch scene is known by its first child. A scene without children counts as past the
  // launch.
  return content.empty() || !dynamic_cast<const LaunchScene*>(content.front().get());
}

}  // namespace

stage::ViewOptions AppDelegate::getViewOptions() {
  return {.title = "MorvanTelisk",
          .attributes = {.red = 5, .green = 6, .blue = 5, .alpha = 0, .depth = 24, .stencil = 8}};
}

bool AppDelegate::onLaunch() {
  // Lets a further launch of the same object be stopped again at its end.
  stopped_ = false;
  // Set before the resource checks and the sprite sheets below, so that their files are read
  // through it.
  files().setEncoding(std::make_shared<ResourceEncoding>(settings::ResourceKey));
  // A view that was opened beforehand is kept.
  if (!director().getView()) director().setView(std::make_unique<stage::View>(getViewOptions()));
  director().setAnimationInterval(1.0f / 60);

  // The saved values must be loaded before countLaunch adds to them.
  Preferences::getInstance().initialize();
  countLaunch();
  forgiveDebt();
  registerServices();

  director().getView()->setDesignResolution(Config::getDesignResolution());
  // Sets the search paths, without which checkResources and loadSpriteSheets would find nothing.
  usePackage(Config::getResourcesPackage());
  checkResources();
  LanguageSwitcher::getInstance().initialize();
  if (loadSpriteSheets() == 0) throw stage::StartupError("the game's resources cannot be found");

  WebService::gI().verify();
  LaunchScene::openScene();
  watchTheSave();
  return true;
}

void AppDelegate::onEnterBackground() {
  director().stopAnimation();
  audio().pause();
  Preferences::getInstance().waitForWrites();
}

void AppDelegate::onEnterForeground() {
  director().startAnimation();
  audio().resume();
}

void AppDelegate::stopPlaying() {
  // The exchange sets the flag and gives its old value, so a second call leaves here.
  if (std::exchange(stopped_, true)) return;
  // Ends the watch, so that a save refused from now on opens no dialog of its own beside the
  // waiting notice.
  saveWatch_ = {};
  // Sent before the nodes are paused, so that listeners act while the scene is still running.
  stage::events().dispatch(stage::EndingEvent);
  // What is under way stands still, as under a dialog; the notice that may come is above it.
  if (stage::Scene* scene = director().getRunningScene()) {
    for (const auto& child : scene->getChildren()) {
      // Only the nodes present now are paused. A notice opened later is not among them and can
      // still move.
      qv::doRecursively(*child, [](stage::Node& node) { node.pause(); });
    }
  }
}

AppDelegate::Farewell AppDelegate::finishWrites() {
  stopPlaying();
  const auto started = SteadyClock::now();
  auto lastFrame = started;
  auto deadline = started + WaitForThePlayer;
  bool signalSeen = false;
  bool told = false;
  // Held weakly, since the dialog may be gone by the time its text is to change; get() then gives
  // null.
  stage::Weak<InfoDialog> notice;
  // The lambda is asked again and again during the wait: true goes on waiting, false gives up. It
  // also draws the frames, as the usual loop is not running here.
  const Preferences::LastSave last = Preferences::getInstance().finishWrites([&] {
    const auto now = SteadyClock::now();
    if (!signalSeen && stage::getEndRequest() == stage::EndRequest::Signal) {
      signalSeen = true;
      // The signal can only shorten the wait. Coming after 2 s it moves the deadline from 10 s to
      // 5 s; coming after 8 s it leaves it at 10 s, as 11 s would be later. signalSeen keeps the
      // deadline from being moved again on each pass.
      deadline = std::min(deadline, now + WaitForTheDesktop);
      if (InfoDialog* shown = notice.get())
        shown->setContent("save_pending", {secondsLeft(deadline)});
    }
    if (now >= deadline) return false;
    if (!told && now - started >= QuietWait) {
      // Set before the dialog is opened, so that a dialog that cannot be opened is not tried again
      // on each frame.
      told = true;
      notice = InfoDialog::openNode();
      if (InfoDialog* shown = notice.get()) {
        shown->setContent("save_pending", {secondsLeft(deadline)})
            ->show(qv::dialog::Dialog::TopLevel);
      }
    }
    // The exchange stores this frame's time and yields the previous one, so the frame gets the
    // seconds since the last.
    stage::showWaitingFrame(Seconds(now - std::exchange(lastFrame, now)).count());
    return true;
  });
  if (last == Preferences::LastSave::Kept) return {};
  const std::string folder = files().writablePath();
  const auto say = [&](const char* key) {
    // The folder is shown without its closing slash: "saves/" is told as "saves".
    return LanguageSwitcher::getInstance().getText(
        key, {folder.ends_with('/') ? folder.substr(0, folder.size() - 1) : folder});
  };
  switch (last) {
    case Preferences::LastSave::Unconfirmed: return {say("save_unconfirmed_at_exit")};
    // The one outcome that sets isCutShort, since here the write may still be going on.
    case Preferences::LastSave::Unfinished: return {say("save_unfinished_at_exit"), true};
    default: return {say("save_lost_at_exit")};
  }
}

// From no refusal at all: the disk may refuse the launch's own write, which the player has not been
// told of either.
void AppDelegate::watchTheSave() {
  refusalsTold_ = 0;
  saveWatch_ = stage::scheduler().schedule([this](float) {
    const unsigned refusals = Preferences::getInstance().countRefusals();
    // Before the launch scene is gone this leaves refusalsTold_ as it was, so the refusal is not
    // lost but told on a later tick.
    if (refusals == refusalsTold_ || !isSettledPastLaunch()) return;
    // Takes over the whole count: if it rose from 0 to 3 during the launch, one notice answers for
    // all three.
    refusalsTold_ = refusals;
    if (InfoDialog* notice = InfoDialog::openNode()) {
      notice->setContent("save_refused")
          ->addButton("info_dialog_ok")
          ->show(qv::dialog::Dialog::TopLevel);
    }
  });
}

}  // namespace morvantelisk
