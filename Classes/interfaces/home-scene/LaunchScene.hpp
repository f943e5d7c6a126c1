#pragma once

#include "platform/stage/scene/Node.hpp"

namespace morvantelisk {

// The first thing that the player sees: the logo on green felt.
class LaunchScene : public stage::Node {
public:
  static void openScene();
  static LaunchScene* create() { return stage::make<LaunchScene>(); }

  bool init() override;
};

}  // namespace morvantelisk
