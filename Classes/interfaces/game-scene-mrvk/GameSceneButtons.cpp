// The table's layout members, and what its buttons do.
#include <optional>

#include "Classes/adapter/mrvk/CardDeck_MRVK.hpp"
#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/TimeStamps.hpp"
#include "Classes/interfaces/dialogs/SettingsDialog.hpp"
#include "Classes/interfaces/dialogs/StatisticsDialog.hpp"
#include "Classes/interfaces/game-scene-mrvk/ControlPanel_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/UserPlayer_MRVK.hpp"
#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"
#include "Classes/interfaces/menu/ExpandedMenu.hpp"
#include "app/services/Ads.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/core/Shared.hpp"

namespace morvantelisk {
namespace {

// Continue takes no press in the second after one that it took, at this table or another.
class ContinueDebounce {
public:
  // Only an accepted press moves lastPress_, so refused presses don't prolong the wait. Elapsed
  // time counts in whole seconds: 0 and 1 are refused and 2 passes. A negative value, as after the
  // clock is set back, passes too, where a test for less than 2 would block the button until the
  // clock caught up.
  bool accept() {
    if (lastPress_) {
      const long long elapsed = secondsSince(*lastPress_);
      if (elapsed == 0 || elapsed == 1) return false;
    }
    lastPress_ = stage::WallClock::secondsSince1970();
    return true;
  }

private:
  std::optional<long long> lastPress_;
};

// Taking the dialog as a template argument lets open<SettingsDialog> be handed to bind.click() as
// a plain function, without a lambda for each dialog.
template <class Dialog>
void open() {
  playClick();
  showIfRead(Dialog::openNode());
}

}  // namespace

// Ties names used by the layout to members and handlers. The seats' names are built from their
// numbers, so "player2" fills players_[2].
void GameScene_MRVK::declareBindings(qv::LayoutBindings& bind) {
  bind.member("userController", userController_);
  for (const unsigned seat : Seats) bind.member("player" + std::to_string(seat), players_[seat]);
  bind.member("deck", deck_);
  bind.member("rankingBoard", rankingBoard_);
  bind.member("controlPanel", controlPanel_);
  bind.member("expandedMenu", expandedMenu_);
  bind.member("continueButton", continueButton_);
  bind.member("gameOverButton", gameOverButton_);
  bind.member("sortButton", sortButton_);
  bind.member("topRow", topRow_);
  bind.member("bettingButton", bettingButton_);
  bind.member("bettingLabel", bettingLabel_);
  bind.member("availableSpace", availableSpace_);
  bind.member("logoGame", logoGame_);
  bind.member("gameOverSprite", gameOverSprite);
  bind.member("dutmuSprite", dutmuSprite);
  bind.member("specialSprite", specialSprite);

  bind.click("onBackButtonPressed", [this] { onBackButtonPressed(); });
  bind.click("onGameOverButtonPressed", [this] { onBackButtonPressed(); });
  bind.click("onContinueButtonPressed", [this] { onContinueButtonPressed(); });
  bind.click("onBettingButtonPressed", [this] { onBettingButtonPressed(); });
  bind.click("onSortButtonPressed", [this] { onSortButtonPressed(); });
  bind.click("onButtonMenuPressed", [this] { onButtonMenuPressed(); });
  bind.click("onSettingButtonPressed", open<SettingsDialog>);
  bind.click("onStatisticsButtonPressed", open<StatisticsDialog>);
  bind.click("onChangeButtonPressed", [] {});
  // Stays in force until newGame() sets the speed back to normal.
  bind.click("onFastPlayButtonPressed", [this] {
    playClick();
    setFastPlay(true);
  });
}

void GameScene_MRVK::onBackButtonPressed() {
  playClick();
  HomeScene::openScene();
}

void GameScene_MRVK::onContinueButtonPressed() {
  // The order matters: a press during a game stops at the first test and so doesn't start the
  // debounce's wait.
  if (!betweenGames_ || !stage::shared<ContinueDebounce>().accept()) return;
  playClick();

  // A press while an ad is pending means that the ad will not answer: go on without it.
  AdsInterface* network = interstitialPending_ ? nullptr : ads::findInterstitial();
  if (!network) return restart();

  // Set before the call, since an answer given at once would run restart(), which clears the flag;
  // set afterwards, it would stay on with no ad pending.
  interstitialPending_ = true;
  // The answer may come after the table has gone, hence the weak reference, or too late, hence the
  // number. If ad 1 stays silent and the user goes on without it, ad 2 is pending after the next
  // game; an answer from ad 1 then finds the count at 2 and does nothing.
  network->showInterstitialAd([self = stage::Weak(this), ad = ++interstitialCount_] {
    GameScene_MRVK* table = self.get();
    if (table && table->interstitialPending_ && table->interstitialCount_ == ad) table->restart();
  });
}

// Points are paid at the stake of the moment, so it may change only between games.
void GameScene_MRVK::onBettingButtonPressed() {
  // A pending ad can restart the table when it answers, so the dialog would be left open over a
  // running game.
  if (!betweenGames_ || interstitialPending_) return;
  playClick();
  showIfRead(BettingDialog::openNode(true));
}

void GameScene_MRVK::onSortButtonPressed() {
  // The member has the general player type; sorting is offered by UserPlayer_MRVK, and with
  // another controller the press does nothing.
  if (auto* user = dynamic_cast<UserPlayer_MRVK*>(userController_)) user->sortCards();
}

void GameScene_MRVK::onButtonMenuPressed() {
  playClick();
  analytics().trackEvent("Home scene", "Menu button");
  if (expandedMenu_)
    expandedMenu_->isShowed() ? expandedMenu_->hideMenu() : expandedMenu_->showMenu();
}

}  // namespace morvantelisk
