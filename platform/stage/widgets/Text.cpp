/*
 * Shows a label as a widget and measures the widget again through `contentChanged` whenever the
 * text or its style changes.
 */
#include "platform/stage/widgets/Text.hpp"

namespace stage {
namespace {

constexpr float PressedScale = 1.1f;

}  // namespace

void Text::initRenderer() {
  label_->setNormalizedPosition(anchor::Center);
  addProtectedChild(label_, -1);
}

void Text::setString(const std::string& text) {
  label_->setString(text);
  contentChanged();
}

void Text::setStyle(const TextStyle& style) {
  label_->setStyle(style);
  contentChanged();
}

// The scale is reset even if swelling was turned off during the press.
void Text::onPressStateChangedToNormal() { label_->setScale(1); }

void Text::onPressStateChangedToPressed() {
  // Only the label grows; the widget keeps its size.
  if (swellsWhenPressed_) label_->setScale(PressedScale);
}

void Text::copySpecialProperties(const Widget& model) {
  if (const auto* text = dynamic_cast<const Text*>(&model)) {
    setStyle(text->getStyle());
    setString(text->getString());
    swellsWhenPressed_ = text->swellsWhenPressed_;
  }
}

}  // namespace stage
