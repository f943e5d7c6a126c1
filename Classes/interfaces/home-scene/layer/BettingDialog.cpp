/*
 * Lets the user pick a stake among those the money covers, and starts a game with it. Loading
 * binds a button and a label to each level; entering then compares the money with the stakes,
 * greys out what is too dear and marks a level. The chosen level lives in the stored StakeLevel,
 * not in the dialog, so it is there again at the next opening.
 */
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"

#include <algorithm>

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/Money.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "Classes/interfaces/home-scene/layer/StakeGlint.hpp"
#include "app/services/Ads.hpp"
#include "app/services/ServiceLocator.hpp"
#include "libraries/qv-library/src/Classes/utility/ToString.hpp"

namespace morvantelisk {
namespace {

constexpr const char* ScreenName = "Betting dialog";
// Must stay in ascending order: the binary search in onEnter relies on it.
constexpr auto Stakes = getBettingMoneys();
constexpr stage::Color OutOfReach{166, 166, 166};

}  // namespace

BettingDialog* BettingDialog::openNode(bool inGame) {
  return readLayout<BettingDialog>("common/BettingDialog", "BettingDialog", inGame);
}

bool BettingDialog::init() {
  if (!ClosableDialog::init()) return false;
  addBackdrop();
  return true;
}

void BettingDialog::declareBindings(qv::LayoutBindings& bind) {
  ClosableDialog::declareBindings(bind);
  bind.member("selectedLevelSprite", selectedLevelSprite_);
  bind.member("moneyLabel", moneyLabel_);
  bind.member("playButton", playButton_);
  bind.click("onPlayButtonPressed", [this] { onPlayButtonPressed(); });
  // The level is part of each name, as in "level0Button", and each handler keeps its own copy of
  // it.
  for (unsigned level = 0; level < StakeCount; ++level) {
    bind.member(qv::toString("level", level, "Button"), levelButtons_[level]);
    bind.member(qv::toString("level", level, "Label"), levelLabels_[level]);
    bind.click(qv::toString("onLevel", level, "ButtonPressed"),
               [this, level] { onLevelButtonPressed(level); });
  }
}

void BettingDialog::onNodeLoaded() {
  for (unsigned level = 0; level < StakeCount; ++level) {
    levelLabels_[level]->setString(formatMoney(Stakes[level]));
  }
}

void BettingDialog::onEnter() {
  ClosableDialog::onEnter();
  // Stakes are chosen between games, where a debt counts for nothing.
  const long long money = std::max(qv::get<data::Money>(UserSeat), 0LL);
  moneyLabel_->setString(formatMoney(money));

  // The number of stakes within reach. With stakes of 100, 500 and 1,000 and money of 500, the
  // search stops at 1,000 and gives 2, so levels 0 and 1 are enabled; a stake equal to the money
  // counts as covered.
  const auto covered =
      static_cast<unsigned>(std::ranges::upper_bound(Stakes, money) - Stakes.begin());
  for (unsigned level = 0; level < StakeCount; ++level) setAffordable(level, level < covered);
  selectedLevelSprite_->setVisible(covered > 0);
  playButton_->setEnabled(covered > 0);
  // A stored level now too dear drops to the highest one covered: 4 with two covered becomes 1.
  // The check keeps covered - 1 from wrapping round at zero.
  if (covered > 0) select(std::min(covered - 1, qv::get<data::StakeLevel>()));
  ads::hideBanner();
}

void BettingDialog::resume() {
  ClosableDialog::resume();
  analytics().trackScreen(ScreenName);
}

void BettingDialog::setAffordable(unsigned level, bool affordable) {
  levelLabels_[level]->setTextColor(affordable ? stage::colors::Yellow : OutOfReach);
  levelButtons_[level]->setEnabled(affordable);
  if (affordable) return;
  for (const auto& child : levelButtons_[level]->getChildren()) {
    if (dynamic_cast<stage::Sprite*>(child.get())) child->setColor(OutOfReach);
  }
}

void BettingDialog::select(unsigned level) {
  // The previous choice is not remembered, so the effect is taken off every button.
  for (stage::Widget* button : levelButtons_) removeIndicatorEffect(*button);
  // A single marker is shared by the levels and moves to the chosen button as its child.
  selectedLevelSprite_->removeFromParent();
  levelButtons_[level]->addChild(selectedLevelSprite_);
  qv::set<data::StakeLevel>(level);
  addIndicatorEffect(*levelButtons_[level]);
}

void BettingDialog::onLevelButtonPressed(unsigned level) {
  playClick();
  analytics().trackEvent(ScreenName, "Betting level", std::to_string(level));
  select(level);
}

void BettingDialog::onPlayButtonPressed() {
  playClick();
  analytics().trackEvent(ScreenName, "Play button");
  // Only the first press counts, so a double tap cannot open the table twice.
  if (std::exchange(played_, true)) return;
  if (inGame_) return hide();
  GameScene_MRVK::openScene(true, PointMode::CountCard);
}

}  // namespace morvantelisk
