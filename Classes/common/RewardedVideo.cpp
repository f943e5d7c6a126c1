/*
 * Shows a rewarded video behind a spinner and reports results in a message dialog. `onEnded` is
 * called only if a network was found; otherwise the player is told and the caller gets false.
 */
#include "Classes/common/RewardedVideo.hpp"

#include "Classes/common/Money.hpp"
#include "Classes/common/dialogs/InfoDialog.hpp"
#include "app/services/Ads.hpp"

namespace morvantelisk {
namespace {

using qv::dialog::Dialog;

void tell(const std::string& key, std::vector<std::string> arguments, unsigned level) {
  if (InfoDialog* message = InfoDialog::openNode()) {
    message->setContent(key, std::move(arguments))->addButton("info_dialog_ok")->show(level);
  }
}

}  // namespace

bool playRewardedVideo(Dialog& spinner, std::function<void(bool)> onEnded) {
  AdsInterface* network = ads::findRewardedVideo();
  if (!network) {
    tell("info_dialog_no_ads", {}, Dialog::TopLevel);
    return false;
  }
  // The spinner comes first, as the video may end at once and its `hide` must follow the `show`.
  // The weak reference lets `onEnded` run even if the spinner is gone by then.
  spinner.show();
  network->showRewardedVideo(
      [shown = stage::Weak<Dialog>(&spinner), onEnded = std::move(onEnded)](bool completed) {
        if (Dialog* dialog = shown.get()) dialog->hide();
        onEnded(completed);
      });
  return true;
}

void announceReward(long long amount, unsigned level) {
  tell("received_money_with_amount", {formatMoney(amount)}, level);
}

}  // namespace morvantelisk
