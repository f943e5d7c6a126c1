#include "Classes/common/dialogs/PromoteDialog.hpp"

#include <algorithm>

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/Links.hpp"
#include "app/services/ServiceLocator.hpp"

namespace morvantelisk {

PromoteDialog* PromoteDialog::openNode(std::string link, stage::SpriteFrame picture) {
  return readLayout<PromoteDialog>("common/PromoteDialog", "PromoteDialog")
      ->setLink(std::move(link))
      ->setSprite(std::move(picture));
}

bool PromoteDialog::init() {
  if (!ClosableDialog::init()) return false;
  fitFactor = 0.8f;
  addBackdrop();
  return true;
}

void PromoteDialog::declareBindings(qv::LayoutBindings& bind) {
  ClosableDialog::declareBindings(bind);
  bind.member("promoteImage", promoteImage_);
  bind.click("onDownloadButtonPressed", [this] { onDownloadButtonPressed(); });
}

PromoteDialog* PromoteDialog::setLink(std::string link) {
  link_ = std::move(link);
  return this;
}

PromoteDialog* PromoteDialog::setSprite(stage::SpriteFrame picture) {
  promoteImage_->setSpriteFrame(std::move(picture));
  const stage::Size room = promoteImage_->getParent()->getContentSize();
  const stage::Size size = promoteImage_->getContentSize();
  // Whole, and in its own shape: the feed's pictures are of any size.
  if (!size.isEmpty()) {
    promoteImage_->setScale(std::min(room.width / size.width, room.height / size.height));
  }
  return this;
}

void PromoteDialog::onDownloadButtonPressed() {
  playClick();
  // Closed first, so that what says no browser took the page does not open over it.
  const std::string address = link_;
  hide();
  openWebPage(address);
}

}  // namespace morvantelisk
