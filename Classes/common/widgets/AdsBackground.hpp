#pragma once

#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace stage {
class Sprite;
}

namespace morvantelisk {

// What lies where a banner ad goes: a picture stretched over the box, and lettering fitted into it.
// Either may be missing.
class AdsBackground : public stage::Widget, public qv::LayoutOwner {
public:
  static AdsBackground* create() { return stage::make<AdsBackground>(); }

  void setContentSize(stage::Size size) override;
  void onNodeLoaded() override { setContentSize(getContentSize()); }

private:
  void declareBindings(qv::LayoutBindings& bind) override;

  stage::Sprite* backgroundSprite_ = nullptr;
  stage::Sprite* textSprite_ = nullptr;
};

}  // namespace morvantelisk
