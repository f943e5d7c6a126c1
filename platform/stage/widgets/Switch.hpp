#pragma once

#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace stage {

// An on-off switch: a click slides the thumb across, and the track turns from one picture into the
// other. The mask gives the switch its size and lies under the track.
class Switch : public Widget {
public:
  Switch(Sprite* mask, Sprite* onTrack, Sprite* offTrack, Sprite* thumb);

  bool isOn() const { return on_; }
  void setOn(bool on, bool animated = false);

  // Called when the player, not the program, has turned the switch.
  void setValueChangedListener(std::function<void(Switch*)> listener);

protected:
  void initRenderer() override;

private:
  Ptr<Sprite> mask_;
  Ptr<Sprite> onTrack_;
  Ptr<Sprite> offTrack_;
  Ptr<Sprite> thumb_;
  bool on_ = false;
  std::function<void(Switch*)> onValueChanged_;
};

}  // namespace stage
