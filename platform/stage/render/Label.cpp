/*
 * Rasterises a text into a texture and draws it as one quad lined up with the window's pixels. A
 * new text or style goes through `layOut`, which measures it and drops the texture, so that the
 * next draw makes another at the density it finds.
 */
#include "platform/stage/render/Label.hpp"

#include <cmath>

#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/TextPicture.hpp"

namespace stage {
namespace {

// The tolerance grows with `b`: at 2 pixels per point, a difference of up to 0.004 passes.
bool isSameDensity(float a, float b) { return std::abs(a - b) <= 0.002f * b; }

}  // namespace

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
  setAnchorPoint(anchor::Center);
  layOut();
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Label::setStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  layOut();
}

void Label::layOut() {
  layout_ = TextLayout::of(text_, style_);
  texture_ = nullptr;
  setContentSize(layout_.box);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
  const float windowDensity = renderer.getPixelsPerPoint();
  const float density = windowDensity * std::sqrt(state.toWorld.yAxis.lengthSquared());
  if (layout_.lines.empty() || density <= 0) return;

  // While the scale is moving, the old texture is stretched; the second draw in a row at one
  // density rasterises anew.
  const bool atRest = isSameDensity(density, std::exchange(lastDensity_, density));
  if (!texture_ || (atRest && !isSameDensity(density, rasterDensity_))) {
    const TextPicture picture = TextPicture::of(layout_, style_, density);
    texture_ = make<Texture>(picture.image);
    place_ = picture.place;
    rasterDensity_ = density;
  }

  // Texels that fall between pixels would blur, so the picture moves to the nearest pixel.
  DrawState snapped = state;
  const Vec2 corner = state.toWorld.apply(place_.origin) * windowDensity;
  const Vec2 nearest{std::round(corner.x), std::round(corner.y)};
  snapped.toWorld.origin = state.toWorld.origin + (nearest - corner) / windowDensity;
  renderer.drawQuad({texture_}, snapped, place_, {{0, 1}, {1, -1}});
}

}  // namespace stage
