#pragma once

#include "platform/stage/widgets/Widget.hpp"

namespace stage {

// A widget that groups others, anchored at its lower-left corner, with a plain background if asked.
class Layout : public Widget {
public:
  enum class BackgroundColorType { None, Solid };

  Layout() { setAnchorPoint(anchor::BottomLeft); }

  BackgroundColorType getBackgroundColorType() const { return backgroundType_; }
  void setBackgroundColorType(BackgroundColorType type) { backgroundType_ = type; }
  // With its opacity.
  Color getBackgroundColor() const { return background_; }
  void setBackgroundColor(Color color) { background_ = color.withAlpha(background_.a); }
  void setBackgroundColorOpacity(std::uint8_t opacity) { background_.a = opacity; }

protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  Widget* createCloneInstance() const override { return make<Layout>(); }
  void copySpecialProperties(const Widget& model) override;

private:
  BackgroundColorType backgroundType_ = BackgroundColorType::None;
  Color background_ = colors::White;
};

}  // namespace stage
