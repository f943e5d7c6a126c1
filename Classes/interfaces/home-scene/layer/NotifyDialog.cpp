#include "Classes/interfaces/home-scene/layer/NotifyDialog.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/Links.hpp"
#include "app/services/Ads.hpp"
#include "app/services/PlatformAgent.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/io/Link.hpp"
#include "platform/stage/render/TextLayout.hpp"

namespace morvantelisk {
namespace {

constexpr float SmallestReadableSize = 9;

}  // namespace

NotifyDialog* NotifyDialog::openNode() {
  return readLayout<NotifyDialog>("common/NotifyDialog", "NotifyDialog");
}

bool NotifyDialog::init() {
  if (!AppDialog::init()) return false;
  addBackdrop();
  return true;
}

void NotifyDialog::declareBindings(qv::LayoutBindings& bind) {
  bind.member("backgroundSprite", backgroundSprite_);
  bind.member("descriptionLabel", descriptionLabel_);
  bind.member("descriptionLabelMulti", descriptionLabelMulti_);
  bind.member("noButton", noButton_);
  bind.member("tryButton", tryButton_);
  bind.click("onTryButtonPressed", [this] { onTryButtonPressed(); });
  bind.click("onNoButtonPressed", [this] { onNoButtonPressed(); });
}

void NotifyDialog::onEnter() {
  AppDialog::onEnter();
  analytics().trackScreen("Notify dialog");
  ads::hideBanner();
}

void NotifyDialog::onNodeLoaded() {
  pairedX_ = noButton_->getPosition().x;
  arrangeButtons();
}

void NotifyDialog::setUrl(std::string url) {
  url_ = std::move(url);
  arrangeButtons();
}

void NotifyDialog::setMustUpdate(bool mustUpdate) {
  mustUpdate_ = mustUpdate;
  descriptionLabelMulti_->setKey(mustUpdate ? "notify_must_update" : "notify_update");
  arrangeButtons();
}

// Declining a compulsory update closes the game, and the button says so. A link that cannot be
// opened gets no button, and the one answer left stands in the middle.
void NotifyDialog::arrangeButtons() {
  const bool hasLink = stage::isWebAddress(url_);
  tryButton_->setVisible(hasLink);
  noButton_->setKey(mustUpdate_ ? "exit_yes" : hasLink ? "notify_no" : "info_dialog_ok");
  const float middle = noButton_->getParent()->getContentSize().width / 2;
  noButton_->setPosition({hasLink ? pairedX_ : middle, noButton_->getPosition().y});
}

void NotifyDialog::setDescrition(const std::string& text) {
  descriptionLabelMulti_->setVisible(false);
  descriptionLabel_->setVisible(true);
  // The feed's text may be of any length: the label gets only what it can show at a size that
  // can be read, so that laying it out costs no more than a short one.
  descriptionLabel_->setString(
      stage::TextLayout::cut(text, descriptionLabel_->getStyle(), SmallestReadableSize));
}

void NotifyDialog::onClickedOutside() {
  if (!mustUpdate_) AppDialog::onClickedOutside();
}

void NotifyDialog::onTryButtonPressed() {
  playClick();
  // Closed first, so that what says no browser took the page does not open over it.
  const std::string address = url_;
  onNoButtonPressed();
  openWebPage(address);
}

void NotifyDialog::onNoButtonPressed() {
  mustUpdate_ ? PlatformAgent::getInstance().exitApplication() : hide();
}

}  // namespace morvantelisk
