#pragma once

#include "platform/stage/widgets/Button.hpp"

namespace stage {

// A button for pictures that arrive at run time, in any size: its box is what it is told, and its
// pictures are drawn about the centre at their own size times one scale.
class ControlButton : public Button {
public:
  void setPreferredSize(Size size) { setContentSize(size); }

  void setBackgroundScale(float scale) {
    backgroundScale_ = scale;
    contentChanged();
  }

protected:
  void adaptRenderers() override {
    Button::adaptRenderers();
    for (const State state : States) {
      getImage(state).setContentSize(getSpriteFrame(state).getSize() * backgroundScale_);
    }
  }

  Widget* createCloneInstance() const override { return make<ControlButton>(); }

private:
  float backgroundScale_ = 1;
};

}  // namespace stage
