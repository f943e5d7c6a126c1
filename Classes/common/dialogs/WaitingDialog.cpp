#include "Classes/common/dialogs/WaitingDialog.hpp"

#include "Classes/common/widgets/WaitingSprite.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {

bool WaitingDialog::init() {
  WaitingSprite* spinner = WaitingSprite::openNode();
  if (!AppDialog::init() || !spinner) return false;
  addBackdrop();
  spinner->setNormalizedPosition(stage::anchor::Center);
  addChild(spinner);
  setContentSize(stage::windowSize());
  return true;
}

}  // namespace morvantelisk
