#pragma once

#include "platform/stage/widgets/Widget.hpp"

namespace qv {
class Console;
}

namespace morvantelisk {

// A screen with the developers' ways in: a secret gesture at the window's side edges, and a
// console.
class SceneBase : public stage::Widget {
public:
  // What the gesture flips.
  static bool isDebugToggled();

  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

  // Above everything in the scene. There is at most one.
  void addConsole();
  void removeConsole();

private:
  void followGesture(stage::Vec2 tap);

  stage::Weak<qv::Console> console_;
  stage::Subscription gestureListener_;
  std::size_t gestureProgress_ = 0;
};

}  // namespace morvantelisk
