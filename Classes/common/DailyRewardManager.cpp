/*
 * Opens the daily reward dialog when the stored flag allows it or a full day has passed since the
 * stored time.
 */
#include "Classes/common/DailyRewardManager.hpp"

#include "Classes/common/TimeStamps.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"
#include "app/services/Ads.hpp"
#include "platform/stage/core/Shared.hpp"

namespace morvantelisk {

DailyRewardManager& DailyRewardManager::getInstance() {
  return stage::shared<DailyRewardManager>();
}

bool DailyRewardManager::canShow() const {
  return qv::get<data::DailyRewardAvailable>() ||
         secondsSince(qv::get<data::DailyRewardTime>()) >= SecondsPerDay;
}

void DailyRewardManager::tryShow() const {
  // Checked before the banner is touched, so a call that comes too early leaves the ad on screen.
  if (!canShow()) return;
  ads::hideBanner();
  if (DailyRewardDialog* dialog = DailyRewardDialog::openNode()) dialog->show();
}

}  // namespace morvantelisk
