#include "Classes/common/DailyRewardManager.hpp"

#include "Classes/common/TimeStamps.hpp"
#include "Classes/components/DataIds.hpp"
#include "platform/stage/core/Shared.hpp"

namespace morvantelisk {

DailyRewardManager& DailyRewardManager::getInstance() {
  return stage::shared<DailyRewardManager>();
}

bool DailyRewardManager::canShow() const {
  return qv::get<data::DailyRewardAvailable>() ||
         secondsSince(qv::get<data::DailyRewardTime>()) >= SecondsPerDay;
}

}  // namespace morvantelisk
