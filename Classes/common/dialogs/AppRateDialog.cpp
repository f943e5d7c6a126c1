/*
 * Drops the rating dialog in from above and passes the player's choice to `AppRateManager`. The
 * three answer buttons share `answer`, which stores the choice and then hides the dialog; Back and
 * the close button bypass it.
 */
#include "Classes/common/dialogs/AppRateDialog.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/AppRateManager.hpp"
#include "Classes/common/Links.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {

AppRateDialog* AppRateDialog::openNode() {
  return readLayout<AppRateDialog>("common/AppRateDialog", "AppRateDialog");
}

bool AppRateDialog::init() {
  if (!ClosableDialog::init()) return false;
  fitFactor = 0.8f;
  // This must come before the callback below: `dropIn` takes the position that the backdrop's
  // callback has just set as its destination.
  addBackdrop();
  // Not in `show`: the dialog may have to wait its turn, and is centred only when that comes.
  addDialogWillShowCallback([this](Dialog*) { dropIn(); }, 0);
  return true;
}

void AppRateDialog::declareBindings(qv::LayoutBindings& bind) {
  ClosableDialog::declareBindings(bind);
  bind.member("rateButton", rateButton_);
  bind.click("onRateButtonPressed", [this] { onRateButtonPressed(); });
  bind.click("onRemindButtonPressed", [this] { onRemindButtonPressed(); });
  bind.click("onDeclineButtonPressed", [this] { onDeclineButtonPressed(); });
}

void AppRateDialog::onEnter() {
  ClosableDialog::onEnter();
  // The layout must have bound `rateButton_` by now, as it is dereferenced unchecked.
  Links::getInstance().enableIfSet(Link::StorePage, *rateButton_);
  analytics().trackScreen("App rate dialog");
}

void AppRateDialog::dropIn() {
  const stage::Vec2 center = getPosition();
  // With a window 400 high, the dialog starts at y 800 and falls to the centre, at 200, in half a
  // second.
  setPosition({center.x, 2 * stage::windowSize().height});
  runAction(stage::actions::moveTo(0.5f, center)->eased(stage::easing::elasticOut(0.3f)));
}

void AppRateDialog::answer(AppRate rate) {
  playClick();
  AppRateManager::getInstance().setRate(rate);
  hide();
}

}  // namespace morvantelisk
