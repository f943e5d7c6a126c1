/*
 * Builds a switch from four stacked sprites and turns it by moving the thumb and fading the on
 * track over the off track. A click and a call from the program both go through `setOn`, but only
 * the click tells the listener.
 */
#include "platform/stage/widgets/Switch.hpp"

#include "platform/stage/actions/Actions.hpp"

namespace stage {
namespace {

constexpr float SlideSeconds = 0.15f;

}  // namespace

Switch::Switch(Sprite* mask, Sprite* onTrack, Sprite* offTrack, Sprite* thumb)
    : mask_(mask), onTrack_(onTrack), offTrack_(offTrack), thumb_(thumb) {}

void Switch::initRenderer() {
  setContentSize(mask_->getContentSize());
  // The on track is added after the off track, which shows through once the on track's opacity is
  // 0.
  for (Sprite* part : {mask_.get(), offTrack_.get(), onTrack_.get(), thumb_.get()}) {
    part->setNormalizedPosition(anchor::Center);
    addProtectedChild(part);
  }
  setOn(false);
  setTouchEnabled(true);
  setClickListener([this](Widget*) {
    // The state changes first, so the listener already reads the new value from `isOn`.
    setOn(!on_, true);
    if (onValueChanged_) onValueChanged_(this);
  });
}

void Switch::setOn(bool on, bool animated) {
  on_ = on;
  const Size size = getContentSize();
  // The thumb stays within the ends: on a switch 100 wide, a thumb 40 wide stands at 20 or 80.
  const float inset = thumb_->getContentSize().width / 2;
  const Vec2 place{on ? size.width - inset : inset, size.height / 2};
  const std::uint8_t opacity = on ? Opaque : 0;

  thumb_->stopAllActions();
  onTrack_->stopAllActions();
  if (animated && isRunning()) {
    thumb_->runAction(actions::moveTo(SlideSeconds, place));
    onTrack_->runAction(actions::fadeTo(SlideSeconds, opacity));
  } else {
    thumb_->setPosition(place);
    onTrack_->setOpacity(opacity);
  }
}

void Switch::setValueChangedListener(std::function<void(Switch*)> listener) {
  onValueChanged_ = std::move(listener);
}

}  // namespace stage
