/*
 * Decides on loading whether the daily reward is due, from the stored number of claims and the
 * time of the last one. If it is due, the amount, the button and the turning light appear; if not,
 * a countdown calls itself each second until a day is full and then makes the same offer. Taking
 * the reward pays the money, counts the claim and restarts the day, which the next loading reads
 * again.
 */
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"

#include <array>
#include <cstdio>

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/Money.hpp"
#include "Classes/common/TimeStamps.hpp"
#include "Classes/common/localization/LanguageSwitcher.hpp"
#include "Classes/common/localization/MultilingualLabel.hpp"
#include "Classes/components/Preferences.hpp"
#include "app/services/Ads.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/actions/Actions.hpp"

namespace morvantelisk {
namespace {

namespace actions = stage::actions;

constexpr long long FirstReward = 50'000;
constexpr long long RewardStep = 5'000;
// Caps the reward at 50,000 + 10 * 5,000 = 100,000.
constexpr long long MostSteps = 10;
constexpr float SecondsPerTurnOfLight = 2;

// Coming back for the first time is worth two steps.
long long rewardAfter(int claims) {
  // No claims give 50,000, one gives 60,000, two give 65,000, and from nine on it stays at
  // 100,000. Adding 1LL makes the sum a long long, so the largest int does not overflow.
  return FirstReward + (claims > 0 ? RewardStep * std::min(claims + 1LL, MostSteps) : 0);
}

std::string formatDuration(long long seconds) {
  std::array<char, 32> text;
  // 5025 seconds become 01:23:45. Hours are not wrapped into days, so a full day reads 24:00:00.
  std::snprintf(text.data(), text.size(), "%02lld:%02lld:%02lld", seconds / 3600,
                seconds % 3600 / 60, seconds % 60);
  return text.data();
}

void startTheDay() { qv::set<data::DailyRewardTime>(stage::WallClock::secondsSince1970()); }

}  // namespace

DailyRewardDialog* DailyRewardDialog::openNode() {
  return readLayout<DailyRewardDialog>("common/DailyRewardDialog", "DailyRewardDialog");
}

bool DailyRewardDialog::init() {
  if (!ClosableDialog::init()) return false;
  fitFactor = 0.7f;
  addBackdrop();
  return true;
}

void DailyRewardDialog::declareBindings(qv::LayoutBindings& bind) {
  bind.member("txtDayReward", txtDayReward_);
  bind.member("txtMoneyReward", txtMoneyReward_);
  bind.member("widgetMoney", widgetMoney_);
  bind.member("roundLight", roundLight_);
  bind.member("btnReceive", btnReceive_);
  bind.click("onBackButtonPressed", [this] { onBackButtonPressed(); });
  bind.click("onRecieveButtonPressed", [this] { onRecieveButtonPressed(); });
}

void DailyRewardDialog::onNodeLoaded() {
  roundLight_->setVisible(false);
  btnReceive_->setEnabled(false);
  if (qv::get<data::DailyRewardAvailable>()) {
    // Lives only to the end of this block, around the three writes that belong together. The count
    // set to 0 here is read again below, so this path ends in an offer of the first reward.
    const Preferences::HeldWrites together;
    qv::set<data::DailyRewardAvailable>(false);
    qv::set<data::DailyRewardDay>(0);
    // Without a time to count from, a player who declines today would never be asked again.
    startTheDay();
  }

  const int claims = qv::get<data::DailyRewardDay>();
  // Set before either path below, because offerReward prints it and the button pays it out.
  rewardMoney_ = rewardAfter(claims);
  // With no claim yet there is nothing to wait for, so the stored time is not looked at.
  if (claims == 0) return offerReward();
  elapsedSeconds_ = secondsSince(qv::get<data::DailyRewardTime>());
  updateCountDown();
}

void DailyRewardDialog::onEnter() {
  ClosableDialog::onEnter();
  analytics().trackScreen("Daily reward dialog");
  ads::hideBanner();
}

// Counts its own ticks from the elapsed time read at loading and does not read the clock again.
// One second short of a day it shows 00:00:01, and the next call makes the offer.
void DailyRewardDialog::updateCountDown() {
  if (elapsedSeconds_ >= SecondsPerDay) return offerReward();
  txtMoneyReward_->setString(formatDuration(SecondsPerDay - elapsedSeconds_));
  ++elapsedSeconds_;
  txtMoneyReward_->runAction(
      actions::sequence({actions::delay(1), actions::call([this] { updateCountDown(); })}));
}

void DailyRewardDialog::offerReward() {
  // The text takes thousands: 65,000 is passed as 65. The division loses nothing, since every
  // reward is a multiple of 5,000.
  txtMoneyReward_->setString(LanguageSwitcher::getInstance().getText(
      "daily_reward_amount", {std::to_string(rewardMoney_ / 1000)}));
  btnReceive_->setEnabled(true);
  runAnimation();
}

void DailyRewardDialog::runAnimation() {
  roundLight_->setVisible(true);
  // Setting the angle back to 0 after each full turn looks the same and keeps it from growing for
  // as long as the dialog is open.
  roundLight_->runAction(
      actions::repeatForever({actions::rotateBy(SecondsPerTurnOfLight, 360),
                              actions::call([this] { roundLight_->setRotation(0); })}));
}

void DailyRewardDialog::onRecieveButtonPressed() {
  playClick();
  // Money without its claim would be paid again at the next start.
  const Preferences::HeldWrites together;
  addMoney(UserSeat, rewardMoney_);
  qv::getAndSet<data::DailyRewardDay>([](int& claims) {
    // Stops at the largest int, as going past it would be undefined. The reward has long reached
    // its ceiling by then.
    if (claims < std::numeric_limits<int>::max()) ++claims;
  });
  startTheDay();
  hide();
}

}  // namespace morvantelisk
