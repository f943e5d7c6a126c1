// The home scene's layout members, and where its buttons lead.
#include <utility>

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/Money.hpp"
#include "Classes/common/RewardedVideo.hpp"
#include "Classes/common/dialogs/InfoDialog.hpp"
#include "Classes/common/dialogs/MoreGamesDialog.hpp"
#include "Classes/common/dialogs/WaitingDialog.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"
#include "Classes/interfaces/home-scene/layer/ExitDialog.hpp"
#include "Classes/interfaces/home-scene/layer/MoneyDialog.hpp"
#include "Classes/interfaces/menu/ExpandedMenu.hpp"
#include "app/services/Ads.hpp"
#include "app/services/ServiceLocator.hpp"

namespace morvantelisk {
namespace {

using qv::dialog::Dialog;

// Counted in stakes: with a stake of 500, giving up a game costs 10 * 500 = 5,000.
constexpr long long PointsForAbandoning = 10;
constexpr long long VideoReward = 50'000;
constexpr const char* PressTimer = "press";

// Nothing if the dialog's layout did not read.
void showWithoutBanner(Dialog* dialog) {
  if (!dialog) return;
  // Both callbacks are attached before show(), so the banner goes down once the dialog stands and
  // comes back once it has hidden.
  dialog->addDialogDidShowCallback([](Dialog*) { ads::hideAllBanners(); })
      ->addDialogDidHideCallback([](Dialog*) { ads::showBanner(); })
      ->show();
}

}  // namespace

void HomeScene::declareBindings(qv::LayoutBindings& bind) {
  bind.member("moneyLabel", moneyLabel_);
  bind.member("backgroundSprite", backgroundSprite_);
  bind.member("nodeCenter", nodeCenter_);
  bind.member("bottomRow", bottomRow_);
  bind.member("topBar", topBar_);
  bind.member("layerChip", layerChip_);
  bind.member("buttonPlay", buttonPlay_);
  bind.member("buttonContinue", buttonContinue_);
  bind.member("freeChipButton", freeChipButton_);
  bind.member("bigFreeChipButton", bigFreeChipButton_);
  bind.member("crossPromotionBtn", crossPromotionBtn_);
  bind.member("expandedMenu", expandedMenu_);

  // The test calls acceptPress first, so a press with a null handler still clicks and is reported,
  // and then does nothing more. The inner lambda copies the action and the handler, because it
  // runs long after this function has returned.
  const auto click = [&](const char* name, const char* action, void (HomeScene::*handler)()) {
    bind.click(name, [=, this] {
      if (acceptPress(action) && handler) (this->*handler)();
    });
  };
  click("onPlayButtonPressed", "Casino button", &HomeScene::onPlayButtonPressed);
  click("onContinueButtonPressed", "Continue Casino button", &HomeScene::onContinueButtonPressed);
  click("onFreeChipButtonPressed", "Free chip button", &HomeScene::onFreeChipButtonPressed);
  click("onButtonMenuPressed", "Menu button", &HomeScene::onButtonMenuPressed);
  click("onDailyRewardButtonPressed", "Daily Reward", &HomeScene::onDailyRewardButtonPressed);
  click("onMoreGamesButtonPressed", "More games button", &HomeScene::onMoreGamesButtonPressed);
  // These lead nowhere, so the shipped layout has no buttons for them.
  click("onButtonShopPressed", "Shop button", nullptr);
  click("onButtonLeaderboardPressed", "Leaderboard button", nullptr);
  click("onButtonChipPressed", "More chips button", nullptr);

  // The one ControlButton among the buttons is bound apart, but passes through the same gate
  // against double clicks.
  bind.controlClick("onPromotionButtonPressed", [this] {
    if (acceptPress("Promotion button")) onPromotionButtonPressed();
  });
}

// A dialog shields the scene only from the frame after it was asked for.
bool HomeScene::acceptPress(const char* action) {
  // The timer with no delay serves as a flag that clears itself. The first press finds it unset
  // and starts it; a second press before the timer has fired finds it scheduled and is dropped,
  // without sound or report.
  if (isScheduled(PressTimer)) return false;
  scheduleOnce(PressTimer, 0, [] {});
  playClick();
  if (action) analytics().trackEvent("Home scene", action);
  return true;
}

void HomeScene::onPlayButtonPressed() {
  qv::get<data::CanContinue>() ? askToAbandonGame() : openStakeOrMoneyDialog();
}

// Unlike Play, this goes straight back to the table. If the game can no longer be continued, it
// falls back to choosing a stake.
void HomeScene::onContinueButtonPressed() {
  qv::get<data::CanContinue>() ? continueGame() : openStakeOrMoneyDialog();
}

void HomeScene::askToAbandonGame() {
  // Worked out once, so that the sum named in the question is the very sum taken on abandoning.
  const long long penalty = PointsForAbandoning * getCurrentStake();
  InfoDialog* question = InfoDialog::openNode();
  if (!question) return;
  // Runs when the button is pressed, after this function has ended, hence the captures by value.
  const auto abandon = [question, penalty] {
    question->hide();
    {
      // Apart, a crash between the two would keep the game to be given up, and fine it again.
      const Preferences::HeldWrites together;
      qv::getAndSet<data::Money>([&](long long& money) { money = afterFine(money, penalty); },
                                 UserSeat);
      qv::set<data::CanContinue>(false);
    }
    // Comes after the fine, since the choice of dialog reads the money that is left: a fine that
    // takes the user below the lowest stake leads to the money dialog.
    openStakeOrMoneyDialog();
  };
  question->setContent("info_dialog_abort_game", {formatMoney(penalty)})
      ->addButton("info_dialog_new_game", abandon)
      ->addButton("info_dialog_continue", [this] { continueGame(); });
  showWithoutBanner(question);
}

// Reached from the Continue button and from the question about abandoning. The flag is set by the
// first call and never cleared here, so the game scene is opened once at most by this home scene.
void HomeScene::continueGame() {
  if (std::exchange(gameSceneOpened_, true)) return;
  // CanContinue can be set while no saved game exists; the table then starts a new game instead of
  // loading one.
  const bool isNewGame = !Preferences::getInstance().hasSavedGame(PointMode::CountCard);
  GameScene_MRVK::openScene(isNewGame, PointMode::CountCard);
}

// Static, as it needs nothing of the scene, so the abandon callback can call it without holding on
// to home.
void HomeScene::openStakeOrMoneyDialog() {
  // The stakes run upwards, so the first is the lowest. Holding exactly that much is enough for
  // the betting dialog, which therefore opens from here with at least one level to choose.
  if (qv::get<data::Money>(UserSeat) < getBettingMoneys().front()) {
    showWithoutBanner(MoneyDialog::openNode());
  } else {
    showWithoutBanner(BettingDialog::openNode(false));
  }
}

void HomeScene::onFreeChipButtonPressed() {
  WaitingDialog* spinner = WaitingDialog::create();
  if (!spinner) return;
  // The video can outlast the scene, so the callback holds home only weakly. The chips are added
  // for a completed video even if home is gone; the announcement needs home to be there and
  // running. A video broken off earns nothing.
  playRewardedVideo(*spinner, [self = stage::Weak(this)](bool completed) {
    if (!completed) return;
    addMoney(UserSeat, VideoReward);
    if (const HomeScene* home = self.get(); home && home->isRunning()) announceReward(VideoReward);
  });
}

void HomeScene::onDailyRewardButtonPressed() { showIfRead(DailyRewardDialog::openNode()); }

void HomeScene::onMoreGamesButtonPressed() { showIfRead(MoreGamesDialog::openNode()); }

void HomeScene::onButtonMenuPressed() {
  // Only unfolding deals with the banner here. Folding leaves it to the callback that onNodeLoaded
  // gave to the menu.
  if (expandedMenu_->isShowed()) {
    expandedMenu_->hideMenu();
  } else {
    expandedMenu_->showMenu();
    ads::hideAllBanners();
  }
}

void HomeScene::onBackButtonPressed() {
  // The null action keeps the click sound and the guard against double presses, but reports
  // nothing.
  if (acceptPress(nullptr)) showIfRead(ExitDialog::openNode());
}

}  // namespace morvantelisk
