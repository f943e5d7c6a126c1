/*
 * Loads the logo from a layout and, on entering the stage, lays a clipped streak of light over its
 * lettering.
 */
#include "Classes/common/widgets/LogoSprite.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/widgets/LightSweep.hpp"

namespace morvantelisk {

LogoSprite* LogoSprite::openNode(const std::string& file) {
  return qv::readLayout<LogoSprite>(file, commonLoaders());
}

void LogoSprite::declareBindings(qv::LayoutBindings& bind) {
  bind.member("background", background_);
  bind.member("topSprite", topSprite_);
  bind.member("botSprite", botSprite_);
}

void LogoSprite::onEnter() {
  Widget::onEnter();
  if (background_) addLightShiningEffect(*background_);
}

void LogoSprite::addLightShiningEffect(stage::Sprite& lettering) {
  const stage::Size size = lettering.getContentSize();
  auto* clip = createLetteringClip(loadStencil("logo"), size);
  // The streak ends half the picture's width above its foot, so it climbs as it crosses.
  const float rise = (size.width - size.height) / 2;
  // On a picture of 400 x 100 the rise is 150: the streak starts at height 50 and ends at 200,
  // half the width.
  clip->addChild(createSweepingLight(size, {.seconds = 4, .rest = 2, .rise = rise}));
  // As a child of the lettering, the clip moves and scales with it.
  lettering.addChild(clip);
}

}  // namespace morvantelisk
