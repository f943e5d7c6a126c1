#pragma once

#include "platform/stage/scene/Node.hpp"

namespace morvantelisk {

// The first thing that the player sees: the logo on green felt, for two seconds.
class LaunchScene : public stage::Node {
public:
  static void openScene();
  static LaunchScene* create() { return stage::make<LaunchScene>(); }

  bool init() override;
  void onEnter() override;
  void onExit() override;

private:
  stage::Subscription configListener_;
};

}  // namespace morvantelisk
