/*
 * Follows taps at the window's side edges and flips a shared debug switch when ten of them match a
 * fixed order. The listener lives from the end of the entering transition to the start of the
 * leaving one. The console is separate: the scene holds it as a child, and this class keeps only a
 * weak reference.
 */
#include "Classes/common/SceneBase.hpp"

#include <array>
#include <limits>

#include "Classes/common/Money.hpp"
#include "libraries/qv-library/src/Classes/console/Console.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/scene/Director.hpp"
#include "platform/stage/scene/Scene.hpp"

namespace morvantelisk {
namespace {

enum Edge { Left, Right };
constexpr std::array Gesture{Left, Right, Left, Left, Right, Right, Left, Right, Right, Left};
constexpr float ZoneSide = 50;

// A square halfway up the edge. In a window of 800 by 400, the left one spans x from 0 to 50 and y
// from 175 to 225. The size is read at each tap, so a resized window is followed.
stage::Rect zoneAt(Edge edge) {
  const stage::Size window = stage::windowSize();
  return {{edge == Left ? 0 : window.width - ZoneSide, (window.height - ZoneSide) / 2},
          {ZoneSide, ZoneSide}};
}

struct DebugToggle {
  bool on = false;
};

}  // namespace

bool SceneBase::isDebugToggled() { return stage::shared<DebugToggle>().on; }

void SceneBase::onEnterTransitionDidFinish() {
  Widget::onEnterTransitionDidFinish();
  gestureListener_ = stage::events().listenToTouches(
      *this, {.began = [](const auto&, auto&) { return stage::TouchClaim::Share; },
              .ended = [this](const auto& touch, auto&) { followGesture(touch.location); }});
}

void SceneBase::onExitTransitionDidStart() {
  Widget::onExitTransitionDidStart();
  gestureListener_.reset();
}

void SceneBase::followGesture(stage::Vec2 tap) {
  // A tap outside the expected zone starts the sequence over and does not itself count as a first
  // step. The index stays in range because a full sequence sets it back to 0 below.
  gestureProgress_ = zoneAt(Gesture[gestureProgress_]).contains(tap) ? gestureProgress_ + 1 : 0;
  if (gestureProgress_ < Gesture.size()) return;
  gestureProgress_ = 0;
  stage::shared<DebugToggle>().on = !isDebugToggled();
}

void SceneBase::addConsole() {
  if (console_.get()) return;

  auto plain = std::make_unique<qv::CommandPool<>>();
  plain
      ->addCommand({"SUBSCRIBE", "TEST", "CHANNEL"}, [] {})  // there are no push messages
      .addCommand({"ENABLE", "DEV", "MODE"}, [] { qv::set<data::DeveloperMode>(true); })
      .addCommand({"DISABLE", "DEV", "MODE"}, [] { qv::set<data::DeveloperMode>(false); });
  auto numeric = std::make_unique<qv::CommandPool<int>>();
  numeric->addCommand({"ADD", "MONEY", "%"}, [](int amount) {
    addMoney(UserSeat, amount);
    forgiveDebt();  // This is home, not a table.
  });

  qv::Console* console = qv::Console::create();
  console->addCommandPool(std::move(plain))->addCommandPool(std::move(numeric));
  console->setAnchorPoint({0, 1});
  console->setPosition({0, stage::windowSize().height});
  // The screen must already be in a scene here, since the console is added to that scene and not
  // to the screen.
  getScene()->addChild(console, std::numeric_limits<int>::max());
  console_ = console;
}

void SceneBase::removeConsole() {
  // The reference is emptied first, so `addConsole` can make a new one. It gives null if the
  // console has already gone.
  if (qv::Console* console = std::exchange(console_, {}).get()) console->removeFromParent();
}

}  // namespace morvantelisk
