/*
 * Fits a button's title into its box once the layout has loaded.
 */
#include "Classes/common/localization/MultilingualButton.hpp"

namespace morvantelisk {
namespace {

constexpr float TitleShareOfWidth = 0.9f;

}  // namespace

void MultilingualButton::onNodeLoaded() {
  MultilingualText::onNodeLoaded();
  stage::TextStyle style = getTitleLabel().getStyle();
  // The title gets the full height but 0.9 of the width: 180 points on a button of 200.
  style.area = {getContentSize().width * TitleShareOfWidth, getContentSize().height};
  style.overflow = stage::Overflow::Shrink;
  style.horizontalAlignment = stage::HorizontalAlignment::Center;
  style.verticalAlignment = stage::VerticalAlignment::Center;
  getTitleLabel().setStyle(style);
}

}  // namespace morvantelisk
