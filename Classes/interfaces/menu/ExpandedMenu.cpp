/*
 * Runs a menu that unfolds by growing in height and folds back, with a dimming layer behind it.
 * Entering the scene builds the layer and the two listeners and leaves the menu folded; showMenu
 * and hideMenu then move it between the two states. The folding runs on animator_, while the
 * delayed opening of a link runs on the menu itself, so starting one does not cancel the other.
 * setShown says whether the menu takes input and setDrawn whether it can be seen, and the two
 * change at different moments.
 */
#include "Classes/interfaces/menu/ExpandedMenu.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/localization/LanguageSwitcher.hpp"
#include "Classes/interfaces/dialogs/SettingsDialog.hpp"
#include "app/services/Ads.hpp"
#include "app/services/ServiceLocator.hpp"
#include "libraries/qv-library/src/Classes/dialog/DialogComponent.hpp"
#include "libraries/qv-library/src/Classes/input/BackButtonListener.hpp"
#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/render/Shapes.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

using namespace stage;
using namespace stage::actions;

constexpr float FoldSeconds = 0.05f;
constexpr float LinkDelay = 0.1f;
constexpr Color Dimming = colors::Black.withAlpha(100);

}  // namespace

ExpandedMenu* ExpandedMenu::createNode() {
  return readLayout<ExpandedMenu>("common/ExpandedMenu", "ExpandedMenu");
}

bool ExpandedMenu::init() {
  if (!Widget::init()) return false;
  // The settings pause the scene, and the menu must still finish folding under them.
  animator_ = make<Node>();
  animator_->addComponent(qv::dialog::DialogComponent::create());
  addProtectedChild(animator_);
  return true;
}

void ExpandedMenu::declareBindings(qv::LayoutBindings& bind) {
  // Indexing the map puts in a null entry for the link, and the binding fills that very pointer. A
  // std::map keeps its elements in place as others are added, so the earlier references stay good.
  bind.member("moreGamesMenuButton", linkButtons_[Link::MoreGames]);
  bind.member("fanPageMenuButton", linkButtons_[Link::FanPage]);
  bind.member("ratingMenuButton", linkButtons_[Link::StorePage]);
  bind.member("helpMenuButton", linkButtons_[Link::Help]);
  bind.click("onButtonSettingsPressed", [this] { onButtonSettingsPressed(); });
  bind.click("onButtonLeaderboardPressed", [this] { onButtonLeaderboardPressed(); });
  bind.click("onButtonAchivementPressed", [] {});  // there are no achievements to show
  bind.click("onButtonMoreGamesPressed", [this] { onButtonMoreGamesPressed(); });
  bind.click("onButtonFacebookPressed", [this] { onButtonFacebookPressed(); });
  bind.click("onButtonRatingPressed", [this] { onButtonRatingPressed(); });
  bind.click("onButtonHelpPressed", [this] { onButtonHelpPressed(); });
}

void ExpandedMenu::onEnter() {
  Widget::onEnter();
  // Comes before setShown and setDrawn, which use the listeners and the layer made here.
  initTouchListener();
  // Folded at once, or it would flash up in the scene's first frames.
  animator_->stopAllActions();
  setShown(false);
  setScale(1, 0);
  setDrawn(false);
}

void ExpandedMenu::initTouchListener() {
  // Each entry into a scene makes a new layer, so the one from an earlier entry has to go, or the
  // dimming would add up.
  if (dimLayer_) dimLayer_->removeFromParent();
  dimLayer_ = make<ColorLayer>(Dimming);
  // The layer is a sibling one step behind the menu, not its child: it keeps its size while the
  // menu is scaled, and dims what the parent holds further back. The menu must have a parent by
  // now.
  getParent()->addChild(dimLayer_, getLocalZOrder() - 1);

  // While the listener is enabled it claims each touch that reaches it, so nothing behind the menu
  // reacts. The folding waits for the end of the touch.
  touchListener_ = events().listenToTouches(
      *this, {.began = [](const Touch&, Event&) { return TouchClaim::Swallow; },
              .ended = [this](const Touch&, Event&) { onButtonOutsidePressed(); }});
  // The menu lies in front of the scene, so it hears the key first.
  backListener_ = qv::detail::listenToBack(*this, [this] { onButtonOutsidePressed(); });
}

void ExpandedMenu::showMenu() {
  for (const auto& [link, button] : linkButtons_) {
    // A link whose button the layout did not bind is still in the map, with a null pointer.
    if (button) Links::getInstance().enableIfSet(link, *button);
  }
  // Drawing is switched on before the scaling, or the unfolding would go unseen. Input comes last,
  // so a touch during the 0.05 s cannot fold a menu that is still opening.
  animate(sequence({call([this] { setDrawn(true); }), scaleTo(FoldSeconds, 1, 1),
                    call([this] { setShown(true); })}));
}

void ExpandedMenu::hideMenu() {
  // Input goes off before the callback runs, so the callback already finds isShowed() false. The
  // callback runs on every call, even if the menu is folded already.
  setShown(false);
  if (folding_) folding_();
  animate(sequence({scaleTo(FoldSeconds, 1, 0), call([this] { setDrawn(false); })}));
}

void ExpandedMenu::animate(Action* action) {
  // Stopping the earlier sequence also drops its calls still to come. A menu told to fold halfway
  // through unfolding therefore never reaches the setShown(true) at the end of showMenu.
  animator_->stopAllActions();
  animator_->runAction(targeted(this, action));
}

void ExpandedMenu::setShown(bool shown) {
  shown_ = shown;
  touchListener_.setEnabled(shown);
  backListener_.setEnabled(shown);
}

void ExpandedMenu::setDrawn(bool drawn) {
  setVisible(drawn);
  // The layer hangs on the parent, so hiding the menu would not hide it.
  dimLayer_->setVisible(drawn);
}

void ExpandedMenu::onButtonOutsidePressed() {
  playClick();
  // Counts the menu's own actions, such as a link waiting to open; the folding is on animator_ and
  // is not among them.
  if (getNumberOfRunningActions() == 0) hideMenu();
}

void ExpandedMenu::onButtonSettingsPressed() {
  playClick();
  if (SettingsDialog* settings = SettingsDialog::openNode()) {
    settings->addDialogDidShowCallback([](qv::dialog::Dialog*) { ads::hideAllBanners(); })->show();
  }
  // The menu folds whether or not a dialog could be opened.
  hideMenu();
}

void ExpandedMenu::onButtonStatisticsPressed() {
  playClick();
  hideMenu();
}

void ExpandedMenu::onButtonLeaderboardPressed() {
  playClick();
  analytics().trackEvent("Expand", "Leaderboard button");
}

// The rules are on one page, with a part in each language.
void ExpandedMenu::onButtonHelpPressed() {
  playClick();
  const char* part =
      LanguageSwitcher::getInstance().getCurrentLanguage() == Language::English ? "en" : "vi";
  // The lambda holds a pointer to a string literal, which is still there when the delay is over.
  // Running on the menu, the delay outlives the stopAllActions that hideMenu causes on animator_.
  runAction(sequence({delay(LinkDelay), call([part] {
                        Links::getInstance().open(Link::Help, part, "info_dialog_no_browser");
                      })}));
  hideMenu();
}

void ExpandedMenu::follow(Link link) {
  playClick();
  runAction(sequence({delay(LinkDelay), call([link] { Links::getInstance().open(link); })}));
  hideMenu();
}

}  // namespace morvantelisk
