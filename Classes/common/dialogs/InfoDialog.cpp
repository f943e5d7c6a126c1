/*
 * Shows a message with up to two buttons, whose places are settled only when the dialog is about
 * to appear. Callers therefore add text and buttons before `show`. The labels and buttons come
 * from the layout, so `setContent` and `addButton` need a dialog made by `openNode`.
 */
#include "Classes/common/dialogs/InfoDialog.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/localization/MultilingualLabel.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/core/Log.hpp"

namespace morvantelisk {
namespace {

// Where the right one of two buttons stands; the left one mirrors it.
constexpr stage::Vec2 ButtonPlace{45, 30};

}  // namespace

InfoDialog* InfoDialog::openNode() {
  return readLayout<InfoDialog>("common/InfoDialog", "InfoDialog");
}

bool InfoDialog::init() {
  if (!ClosableDialog::init()) return false;
  fitFactor = 0.8f;
  addBackdrop();
  addDialogWillShowCallback([this](Dialog*) { placeButtons(); }, 0);
  return true;
}

void InfoDialog::declareBindings(qv::LayoutBindings& bind) {
  ClosableDialog::declareBindings(bind);
  bind.member("descriptionLabel", descriptionLabel_);
  bind.member("leftButton", choices_[0].button);
  bind.member("leftLabel", choices_[0].title);
  bind.member("rightButton", choices_[1].button);
  bind.member("rightLabel", choices_[1].title);
  bind.click("onLeftButtonPressed", [this] { onButtonPressed(0); });
  bind.click("onRightButtonPressed", [this] { onButtonPressed(1); });
}

InfoDialog* InfoDialog::setContent(const std::string& key, std::vector<std::string> arguments) {
  descriptionLabel_->setKey(key, std::move(arguments));
  return this;
}

InfoDialog* InfoDialog::addButton(const std::string& titleKey, std::function<void()> action) {
  stage::expect(buttonCount_ < choices_.size(), "a message has at most two buttons");
  // The count is raised only at the end, so a refused third button leaves the first two as they
  // were. Nothing lowers it again: buttons added to a dialog that is reused come on top of the old
  // ones.
  Choice& choice = choices_.at(buttonCount_);
  choice.title->setKey(titleKey);
  choice.action = action ? std::move(action) : [this] { hide(); };
  ++buttonCount_;
  return this;
}

void InfoDialog::placeButtons() {
  choices_[0].button->setVisible(buttonCount_ > 0);
  // A single button stands in the middle, at x 0; two stand at -45 and 45. Without any, both are
  // hidden.
  choices_[0].button->setPosition({buttonCount_ > 1 ? -ButtonPlace.x : 0, ButtonPlace.y});
  choices_[1].button->setVisible(buttonCount_ > 1);
  choices_[1].button->setPosition(ButtonPlace);
}

void InfoDialog::onButtonPressed(unsigned index) {
  playClick();
  // The action is empty only for a button that was never added.
  if (choices_[index].action) choices_[index].action();
}

}  // namespace morvantelisk
