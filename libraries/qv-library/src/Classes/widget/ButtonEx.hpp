#pragma once

#include <functional>

#include "platform/stage/widgets/Button.hpp"

namespace qv {

class Scale9SpriteWithHsv;

namespace detail {

// A button whose whole look, children included, lies in one container that zooms when pressed.
// Without a disabled picture it shows the normal one in grey.
class ButtonEx : public stage::Button {
public:
  using TouchHandler = std::function<void(const stage::Touch&, stage::Event&)>;
  using HitTester = std::function<bool(const stage::Touch&, const ButtonEx&)>;

  static ButtonEx* create() { return stage::make<ButtonEx>(); }
  // With nine-slice scaling.
  static ButtonEx* create(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, stage::ImageSource source);

  // Whether the touch lies on the button's own box, whatever the zoom.
  static const HitTester& getDefaultHitTester();

  stage::Widget* getContainer() const { return container_; }
  Scale9SpriteWithHsv* getRendererNormal() const;
  Scale9SpriteWithHsv* getRendererClicked() const;
  Scale9SpriteWithHsv* getRendererDisabled() const;

  // Of the normal and the pressed picture; a value that the button has already changes nothing.
  void setSaturation(float saturation);
  void setBrightness(float brightness);
  // Of the pressed picture alone, whatever the button's brightness.
  void pressedStateBrightness(float brightness);

  float getZoomingDuration() const { return zoomingDuration_; }
  void setZoomingDuration(float seconds) { zoomingDuration_ = seconds; }

  // Each of these is the button's one touch-event listener, and replaces the one before.
  void setTouchBeganCallback(TouchHandler handler);
  void setTouchMovedCallback(TouchHandler handler);
  void setTouchEndedCallback(TouchHandler handler);

  bool hitTest(stage::Vec2 world) const override { return container_->hitTest(world); }
  void setCascadeColorEnabled(bool enabled) override;
  void setCascadeOpacityEnabled(bool enabled) override;

protected:
  void initRenderer() override;
  stage::Scale9Sprite* createImage() const override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;

  bool onTouchBegan(const stage::Touch& touch, stage::Event& event) override;
  void onTouchMoved(const stage::Touch& touch, stage::Event& event) override;
  void onTouchEnded(const stage::Touch& touch, stage::Event& event) override;

  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget& model) override;

private:
  class CurrentTouch;

  void show(State state, float normalSaturation, float zoom, bool smoothly);
  void listenFor(stage::TouchEventType wanted, TouchHandler handler);

  stage::Widget* container_ = nullptr;
  stage::Node* actionRunner_ = nullptr;
  float saturation_ = 1;
  float brightness_ = 0;
  float zoomingDuration_ = 0.05f;
  const stage::Touch* currentTouch_ = nullptr;
  stage::Event* currentEvent_ = nullptr;
};

}  // namespace detail
}  // namespace qv
