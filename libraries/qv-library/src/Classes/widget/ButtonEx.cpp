/*
 * Puts the pictures and title of a button into one container, so that a single scale zooms the
 * whole look. Press states go through show, which picks the picture, sets the saturation of the
 * normal one and moves the container to its zoom, at once or by an action. Touch handlers want the
 * touch itself, which the widget's event listener does not pass; the touch overrides therefore
 * store it in the button while the base class handles it, and the listener picks it up from there.
 */
#include "libraries/qv-library/src/Classes/widget/ButtonEx.hpp"

#include <limits>

#include "libraries/qv-library/src/Classes/dialog/DialogComponent.hpp"
#include "libraries/qv-library/src/Classes/widget/Scale9SpriteWithHsv.hpp"
#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/core/Log.hpp"

namespace qv::detail {

using namespace stage;

// Makes a touch known to the touch callbacks for as long as it is being handled.
class ButtonEx::CurrentTouch {
public:
  CurrentTouch(ButtonEx& button, const Touch& touch, Event& event) : button_(&button) {
    expect(!button.currentTouch_, "a button handles one touch at a time");
    button.currentTouch_ = &touch;
    button.currentEvent_ = &event;
  }
  ~CurrentTouch() {
    button_->currentTouch_ = nullptr;
    button_->currentEvent_ = nullptr;
  }

private:
  // Counts as a reference, so the button outlives the base handler even if a callback drops it,
  // and the destructor can still clear the fields.
  Ptr<ButtonEx> button_;
};

ButtonEx* ButtonEx::create(const std::string& normal, const std::string& pressed,
                           const std::string& disabled, ImageSource source) {
  ButtonEx* button = create();
  if (!button) return nullptr;
  button->loadTextures(normal, pressed, disabled, source);
  button->setScale9Enabled(true);
  return button;
}

// Asks the button itself, whereas hitTest asks the container and so follows the zoom.
const ButtonEx::HitTester& ButtonEx::getDefaultHitTester() {
  static const HitTester tester = [](const Touch& touch, const ButtonEx& button) {
    return button.containsWorldPoint(touch.location);
  };
  return tester;
}

// The getRenderer methods cast to this type without a check, so an override must return it too.
Scale9Sprite* ButtonEx::createImage() const { return Scale9SpriteWithHsv::create(); }

void ButtonEx::initRenderer() {
  // The base goes first, because the parts it sets up are moved into the container below.
  Button::initRenderer();
  container_ = make<Widget>();
  container_->setNormalizedPosition(anchor::Center);
  container_->setSizePercent({1, 1});
  // Percent sizing keeps the container as large as the button when the button is resized.
  container_->setSizeType(SizeType::Percent);
  addProtectedChild(container_, std::numeric_limits<int>::min());
  setChildHost(container_);

  // Each part is held by a Ptr during the move; otherwise removeFromParent could drop the last
  // reference before the container takes it.
  for (const Ptr<Node> part : std::initializer_list<Node*>{
           getRendererNormal(), getRendererClicked(), getRendererDisabled(), &getTitleLabel()}) {
    part->removeFromParent();
    container_->addProtectedChild(part, part->getLocalZOrder());
  }

  // A click often opens a dialog, and the button must still shrink back under it.
  actionRunner_ = make<Node>();
  actionRunner_->setVisible(false);
  actionRunner_->addComponent(dialog::DialogComponent::create());
  // The runner hangs on the button, not in the container, and stays invisible; it only carries the
  // zoom action.
  addProtectedChild(actionRunner_);
}

Scale9SpriteWithHsv* ButtonEx::getRendererNormal() const {
  return static_cast<Scale9SpriteWithHsv*>(&getImage(State::Normal));
}

Scale9SpriteWithHsv* ButtonEx::getRendererClicked() const {
  return static_cast<Scale9SpriteWithHsv*>(&getImage(State::Pressed));
}

Scale9SpriteWithHsv* ButtonEx::getRendererDisabled() const {
  return static_cast<Scale9SpriteWithHsv*>(&getImage(State::Disabled));
}

void ButtonEx::setSaturation(float saturation) {
  if (saturation == saturation_) return;
  saturation_ = saturation;
  // A button that is not bright shows its normal picture at saturation 0, which must not be
  // overwritten. The stored value is applied by show when the button returns to normal.
  if (isBright()) getRendererNormal()->setSaturation(saturation);
  getRendererClicked()->setSaturation(saturation);
}

// A pressed look of its own, given by `pressedStateBrightness`, stays until the brightness of the
// whole button changes.
void ButtonEx::setBrightness(float brightness) {
  if (brightness == brightness_) return;
  brightness_ = brightness;
  getRendererNormal()->setBrightness(brightness);
  getRendererClicked()->setBrightness(brightness);
}

void ButtonEx::pressedStateBrightness(float brightness) {
  getRendererClicked()->setBrightness(brightness);
}

void ButtonEx::setCascadeColorEnabled(bool enabled) {
  Button::setCascadeColorEnabled(enabled);
  // The container stands between the button and its pictures, so colour reaches them only if both
  // pass it on. The same goes for opacity below.
  container_->setCascadeColorEnabled(enabled);
}

void ButtonEx::setCascadeOpacityEnabled(bool enabled) {
  Button::setCascadeOpacityEnabled(enabled);
  container_->setCascadeOpacityEnabled(enabled);
}

void ButtonEx::show(State state, float normalSaturation, float zoom, bool smoothly) {
  showImage(state);
  getRendererNormal()->setSaturation(normalSaturation);
  // Stops a zoom still under way, which would otherwise go on pulling the container towards its
  // old target.
  actionRunner_->stopAllActions();
  if (!smoothly || container_->getScale() == zoom) return container_->setScale(zoom);
  // The action runs on actionRunner_ but scales container_, so it depends on the runner's state,
  // not the container's.
  actionRunner_->runAction(actions::targeted(container_, actions::scaleTo(zoomingDuration_, zoom)));
}

void ButtonEx::onPressStateChangedToNormal() {
  show(State::Normal, saturation_, 1, isPressedActionEnabled());
}

void ButtonEx::onPressStateChangedToPressed() {
  // With a zoom scale of 0.1 the container grows to 1.1.
  show(State::Pressed, saturation_, 1 + getZoomScale(), isPressedActionEnabled());
}

// Saturation 0 turns the normal picture grey without touching saturation_, and the zoom is undone
// at once.
void ButtonEx::onPressStateChangedToDisabled() { show(State::Disabled, 0, 1, false); }

void ButtonEx::listenFor(TouchEventType wanted, TouchHandler handler) {
  setTouchEventListener(
      [wanted, handler = std::move(handler)](Widget* sender, TouchEventType type) {
        // The button comes from the sender, not from a captured this, so the listener acts on
        // whichever button raised the event.
        const auto& button = static_cast<ButtonEx&>(*sender);
        // Without a touch in progress there is nothing to pass on, and the handler is not called.
        if (type == wanted && button.currentTouch_)
          handler(*button.currentTouch_, *button.currentEvent_);
      });
}

void ButtonEx::setTouchBeganCallback(TouchHandler handler) {
  listenFor(TouchEventType::Began, std::move(handler));
}

void ButtonEx::setTouchMovedCallback(TouchHandler handler) {
  listenFor(TouchEventType::Moved, std::move(handler));
}

void ButtonEx::setTouchEndedCallback(TouchHandler handler) {
  listenFor(TouchEventType::Ended, std::move(handler));
}

bool ButtonEx::onTouchBegan(const Touch& touch, Event& event) {
  // Must live until the base call returns, since the listener finds the touch only while this
  // object exists.
  const CurrentTouch current(*this, touch, event);
  return Button::onTouchBegan(touch, event);
}

void ButtonEx::onTouchMoved(const Touch& touch, Event& event) {
  // A move by nothing is dropped before the base class sees it, so it raises no event.
  if (touch.getDelta() == Vec2{}) return;
  const CurrentTouch current(*this, touch, event);
  Button::onTouchMoved(touch, event);
}

void ButtonEx::onTouchEnded(const Touch& touch, Event& event) {
  const CurrentTouch current(*this, touch, event);
  Button::onTouchEnded(touch, event);
}

void ButtonEx::copySpecialProperties(const Widget& model) {
  const auto* button = dynamic_cast<const ButtonEx*>(&model);
  // A model of another class copies nothing, the base properties included.
  if (!button) return;
  Button::copySpecialProperties(model);
  zoomingDuration_ = button->zoomingDuration_;
}

}  // namespace qv::detail
