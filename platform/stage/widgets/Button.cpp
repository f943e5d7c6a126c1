/*
 * Shows one of three stacked images under a title, according to the press state. Each press state
 * hook picks the image, sets its colour and then zooms images and title together. A state without
 * a picture falls back to the normal image, which is why every hook sets the colour anew.
 */
#include "platform/stage/widgets/Button.hpp"

#include "platform/stage/actions/Actions.hpp"

namespace stage {
namespace {

// Below zero, both lie behind the button's own drawing, and as protected children also behind
// ordinary ones, even those of negative z.
constexpr int ImageZOrder = -2;
constexpr int TitleZOrder = -1;
constexpr float ZoomSeconds = 0.05f;
constexpr Color Dimmed{130, 130, 130};

}  // namespace

bool Button::init() {
  setTouchEnabled(true);
  return Widget::init();
}

void Button::initRenderer() {
  for (auto& image : images_) {
    image = createImage();
    image->setSliced(false);
    image->setNormalizedPosition(anchor::Center);
    addProtectedChild(image, ImageZOrder);
  }
  title_ = make<Label>("", TextStyle{.horizontalAlignment = HorizontalAlignment::Center});
  title_->setNormalizedPosition(anchor::Center);
  addProtectedChild(title_, TitleZOrder);
}

void Button::loadTexture(State state, const std::string& name, ImageSource source) {
  setSpriteFrame(state, SpriteFrame::load(name, source));
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, ImageSource source) {
  loadTexture(State::Normal, normal, source);
  loadTexture(State::Pressed, pressed, source);
  loadTexture(State::Disabled, disabled, source);
}

void Button::setSpriteFrame(State state, SpriteFrame frame) {
  getImage(state).setSpriteFrame(std::move(frame));
  // A new picture can change both the natural size and the image that stands in for a state.
  contentChanged();
  showPressState();
}

void Button::setScale9Enabled(bool enabled) {
  for (const auto& image : images_) image->setSliced(enabled);
}

void Button::setTitleText(const std::string& text) {
  title_->setString(text);
  contentChanged();
}

std::optional<Size> Button::getNaturalSize() const {
  const SpriteFrame& normal = getSpriteFrame(State::Normal);
  return normal ? normal.getSize() : title_->getContentSize();
}

void Button::adaptRenderers() {
  for (const auto& image : images_) image->setContentSize(getContentSize());
}

Scale9Sprite& Button::showImage(State state) {
  Scale9Sprite& shown = getImage(getSpriteFrame(state) ? state : State::Normal);
  for (const auto& image : images_) image->setVisible(image == &shown);
  return shown;
}

void Button::zoomTo(float scale) {
  // Scales the parts and not the button, so its box and its ordinary children stay as they are.
  // The running zoom is stopped first, or it would go on changing the scale.
  const auto zoom = [&](Node& part) {
    part.stopAllActions();
    // A click that opens a dialog may pause the button before it has shrunk back.
    if (!pressedActionEnabled_ || !isHighlighted()) return part.setScale(scale);
    part.runAction(actions::scaleTo(ZoomSeconds, scale));
  };
  for (const auto& image : images_) zoom(*image);
  zoom(*title_);
}

void Button::onPressStateChangedToNormal() {
  // Undoes the dimming that the disabled state may have left on this same image.
  showImage(State::Normal).setColor(colors::White);
  zoomTo(1);
}

void Button::onPressStateChangedToPressed() {
  showImage(State::Pressed).setColor(colors::White);
  // At a zoom scale of 0.1 the parts grow to 1.1, but a pressed picture without the pressed action
  // stays at 1.
  zoomTo(pressedActionEnabled_ || !getSpriteFrame(State::Pressed) ? 1 + zoomScale_ : 1);
}

void Button::onPressStateChangedToDisabled() {
  showImage(State::Disabled).setColor(getSpriteFrame(State::Disabled) ? colors::White : Dimmed);
  zoomTo(1);
}

void Button::copySpecialProperties(const Widget& model) {
  const auto* button = dynamic_cast<const Button*>(&model);
  // A model of another kind leaves this button unchanged.
  if (!button) return;
  for (const State state : States) setSpriteFrame(state, button->getSpriteFrame(state));
  setScale9Enabled(button->isScale9Enabled());
  title_->setStyle(button->title_->getStyle());
  title_->setAnchorPoint(button->title_->getAnchorPoint());
  setTitleText(button->getTitleText());
  zoomScale_ = button->zoomScale_;
  pressedActionEnabled_ = button->pressedActionEnabled_;
}

}  // namespace stage
