/*
 * Fits the two banner sprites to the widget, anew whenever its size is set.
 */
#include "Classes/common/widgets/AdsBackground.hpp"

#include "platform/stage/render/Sprite.hpp"

namespace morvantelisk {
namespace {

constexpr float TextShare = 2.0f / 3;

}  // namespace

void AdsBackground::declareBindings(qv::LayoutBindings& bind) {
  bind.member("backgroundSprite", backgroundSprite_);
  bind.member("textSprite", textSprite_);
}

void AdsBackground::setContentSize(stage::Size size) {
  Widget::setContentSize(size);
  for (stage::Sprite* sprite : {backgroundSprite_, textSprite_}) {
    // An empty picture would make the ratios below divide by zero.
    if (!sprite || sprite->getContentSize().isEmpty()) continue;
    const float x = size.width / sprite->getContentSize().width;
    const float y = size.height / sprite->getContentSize().height;
    // Lettering keeps its shape: 300 x 50 in a box of 600 x 75 gives ratios 2 and 1.5, so its
    // scale is 1.5 × 2/3 = 1.
    sprite == textSprite_ ? sprite->setScale(std::min(x, y) * TextShare) : sprite->setScale(x, y);
    sprite->setPosition(size.center());
  }
}

}  // namespace morvantelisk
