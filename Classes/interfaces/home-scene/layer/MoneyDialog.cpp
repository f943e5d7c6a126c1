/*
 * Refills the money of a player who has run out, by one of two buttons. The free one pays at once
 * and goes on to the choice of stakes; the other pays when a video has been watched to its end.
 * Both share chosen_, so that a second press, or a press while the video is pending, does nothing
 * more.
 */
#include "Classes/interfaces/home-scene/layer/MoneyDialog.hpp"

#include <algorithm>

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/RewardedVideo.hpp"
#include "Classes/common/localization/LanguageSwitcher.hpp"
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"
#include "app/services/Ads.hpp"
#include "app/services/ServiceLocator.hpp"

namespace morvantelisk {
namespace {

constexpr long long FreeBankroll = 10'000;
constexpr long long RewardedBankroll = 50'000;

std::string describeOffer(long long bankroll) {
  return LanguageSwitcher::getInstance().getText("money_dialog_offer", {std::to_string(bankroll)});
}

// A video's result may come so late that the player has won more than it is worth.
void raiseMoneyTo(long long bankroll) {
  // Lifts the money to a floor and does not add to it: 3,000 becomes 10,000, not 13,000, and
  // 60,000 stays as it is.
  qv::getAndSet<data::Money>([&](long long& money) { money = std::max(money, bankroll); },
                             UserSeat);
}

}  // namespace

MoneyDialog* MoneyDialog::openNode() {
  return readLayout<MoneyDialog>("common/MoneyDialog", "MoneyDialog");
}

bool MoneyDialog::init() {
  if (!ClosableDialog::init()) return false;
  addBackdrop();
  waitingDialog_ = WaitingDialog::create();
  // Without the waiting dialog init fails, since the video button dereferences it.
  return waitingDialog_ != nullptr;
}

void MoneyDialog::declareBindings(qv::LayoutBindings& bind) {
  ClosableDialog::declareBindings(bind);
  bind.member("freeLabel", freeLabel_);
  bind.member("rewardLabel", rewardLabel_);
  bind.click("onPlayButtonPressed", [this] { onPlayButtonPressed(); });
  bind.click("onWatchAdsButtonPressed", [this] { onWatchAdsButtonPressed(); });
}

void MoneyDialog::onNodeLoaded() {
  freeLabel_->setString(describeOffer(FreeBankroll));
  rewardLabel_->setString(describeOffer(RewardedBankroll));
}

void MoneyDialog::onEnter() {
  ClosableDialog::onEnter();
  analytics().trackScreen("Money dialog");
  ads::hideBanner();
}

void MoneyDialog::onExit() {
  ClosableDialog::onExit();
  waitingDialog_ = nullptr;
}

void MoneyDialog::onPlayButtonPressed() {
  playClick();
  if (std::exchange(chosen_, true)) return;
  hide();
  // Must come before the stakes open, as they are offered according to the money.
  raiseMoneyTo(FreeBankroll);
  if (BettingDialog* stakes = BettingDialog::openNode(false)) stakes->show(getDialogLevel());
}

void MoneyDialog::onWatchAdsButtonPressed() {
  playClick();
  if (chosen_) return;
  // If no video starts, chosen_ stays false and both buttons can be used again. The dialog may be
  // gone when the result arrives, hence the weak reference; the money is paid first and does not
  // depend on it.
  chosen_ = playRewardedVideo(*waitingDialog_, [self = stage::Weak(this)](bool completed) {
    if (completed) raiseMoneyTo(RewardedBankroll);
    if (MoneyDialog* dialog = self.get(); dialog && dialog->isRunning()) {
      dialog->onVideoEnded(completed);
    }
  });
}

void MoneyDialog::onVideoEnded(bool completed) {
  // At this dialog's own level, the message waits for it to close.
  if (completed) announceReward(RewardedBankroll, getDialogLevel());
  // Also closes after a video that was broken off, then without a message or money.
  hide();
}

}  // namespace morvantelisk
