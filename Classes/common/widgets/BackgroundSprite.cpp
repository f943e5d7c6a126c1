/*
 * Shows the stored choice of background and scales it to the window, again on each change of that
 * choice.
 */
#include "Classes/common/widgets/BackgroundSprite.hpp"

#include "Classes/components/DataIds.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {

void scaleToWindow(stage::Node& node, ResolutionPolicy policy) {
  const stage::Size size = node.getContentSize();
  if (size.isEmpty()) return;
  const float x = stage::windowSize().width / size.width;
  const float y = stage::windowSize().height / size.height;
  // For a node of 1000 x 500 in a window of 800 x 600 the ratios are 0.8 and 1.2. NoBorder uses
  // 1.2 for both, which makes it 1200 wide and leaves 400 outside.
  policy == ResolutionPolicy::NoBorder ? node.setScale(std::max(x, y)) : node.setScale(x, y);
}

bool BackgroundSprite::init() {
  choiceObserver_ = qv::observe<data::Background>([this](unsigned index) { updateSprite(index); });
  updateSprite();
  return true;
}

void BackgroundSprite::updateSprite() { updateSprite(qv::get<data::Background>()); }

void BackgroundSprite::updateSprite(unsigned index) {
  setTexture(qv::toString("background-", index, ".jpg"));
  scaleToWindow(*this, policy_);
}

}  // namespace morvantelisk
