/*
 * Draws a group's plain background as one quad and carries the background's type and colour over
 * to a clone.
 */
#include "platform/stage/widgets/Layout.hpp"

#include "platform/stage/render/Renderer.hpp"

namespace stage {

void Layout::draw(Renderer& renderer, const DrawState& state) {
  if (backgroundType_ == BackgroundColorType::None || background_.a == 0) return;
  renderer.drawQuad({}, {state.toWorld, state.tint * background_}, {{}, getContentSize()});
}

void Layout::copySpecialProperties(const Widget& model) {
  // A model of another class leaves the background unchanged.
  if (const auto* layout = dynamic_cast<const Layout*>(&model)) {
    backgroundType_ = layout->backgroundType_;
    background_ = layout->background_;
  }
}

}  // namespace stage
