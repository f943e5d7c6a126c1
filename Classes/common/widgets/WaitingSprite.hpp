#pragma once

#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace morvantelisk {

// A spinner, which turns for as long as it is on the stage.
class WaitingSprite : public stage::Widget, public qv::LayoutOwner {
public:
  static WaitingSprite* openNode();
  static WaitingSprite* create() { return stage::make<WaitingSprite>(); }

  void onEnter() override;

private:
  void declareBindings(qv::LayoutBindings& bind) override;

  stage::Sprite* waitingRun_ = nullptr;
};

}  // namespace morvantelisk
