#pragma once

#include <array>

#include "platform/stage/render/Label.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace stage {

// A picture for each of three states, under a title. It is as large as its normal picture, or else
// its title, until it is given a size.
//
// Without a pressed picture the normal one stands in, zoomed; without a disabled one, dimmed.
class Button : public Widget {
public:
  enum class State { Normal, Pressed, Disabled };
  static constexpr std::array States{State::Normal, State::Pressed, State::Disabled};

  bool init() override;

  // The empty name takes the state's picture away.
  void loadTexture(State state, const std::string& name,
                   ImageSource source = ImageSource::SpriteFrame);
  void loadTextures(const std::string& normal, const std::string& pressed,
                    const std::string& disabled, ImageSource source = ImageSource::SpriteFrame);
  void setSpriteFrame(State state, SpriteFrame frame);
  const SpriteFrame& getSpriteFrame(State state) const { return getImage(state).getSpriteFrame(); }

  bool isScale9Enabled() const { return getImage(State::Normal).isSliced(); }
  void setScale9Enabled(bool enabled);

  const std::string& getTitleText() const { return title_->getString(); }
  void setTitleText(const std::string& text);
  Label& getTitleLabel() const { return *title_; }

  // The button is pressed at 1 + this scale; with the pressed action it gets there smoothly.
  float getZoomScale() const { return zoomScale_; }
  void setZoomScale(float extra) { zoomScale_ = extra; }
  bool isPressedActionEnabled() const { return pressedActionEnabled_; }
  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }

protected:
  // Makes the three images and the title, as protected children.
  void initRenderer() override;
  virtual Scale9Sprite* createImage() const { return make<Scale9Sprite>(); }
  Scale9Sprite& getImage(State state) const { return *images_[static_cast<std::size_t>(state)]; }
  // Shows the image of `state` alone, or the normal one if it has none, and returns that.
  Scale9Sprite& showImage(State state);

  void adaptRenderers() override;
  std::optional<Size> getNaturalSize() const override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  Widget* createCloneInstance() const override { return make<Button>(); }
  void copySpecialProperties(const Widget& model) override;

private:
  void zoomTo(float scale);

  std::array<Ptr<Scale9Sprite>, States.size()> images_;
  Ptr<Label> title_;
  float zoomScale_ = 0.1f;
  bool pressedActionEnabled_ = false;
};

}  // namespace stage
