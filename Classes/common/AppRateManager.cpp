/*
 * Counts launches per version and decides from that count, the last answer and the time waited
 * whether to ask for a rating. `initialize` must run before `canShow` or `setRate`, which both
 * assert it. All but the `initialized_` flag lives in stored settings, so the decision carries
 * over from one launch to the next.
 */
#include "Classes/common/AppRateManager.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/Links.hpp"
#include "Classes/common/TimeStamps.hpp"
#include "Classes/common/dialogs/AppRateDialog.hpp"
#include "app/services/PlatformAgent.hpp"
#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Shared.hpp"

namespace morvantelisk {
namespace {

constexpr unsigned LaunchesBeforeAsking = 3;

void restartWaiting() { qv::set<data::RateWaitStart>(stage::WallClock::secondsSince1970()); }

}  // namespace

AppRateManager& AppRateManager::getInstance() { return stage::shared<AppRateManager>(); }

void AppRateManager::initialize() {
  if (!stage::expect(!initialized_, "a launch is counted once")) return;
  const std::string version = PlatformAgent::getInstance().getVersionCode();
  unsigned launches = qv::get<data::LaunchesOfVersion>();
  // A new version wipes the count, the answer and the wait, so even a player who has rated may be
  // asked again.
  if (version != qv::get<data::LastVersionCode>()) {
    launches = 0;
    qv::set<data::RateAnswer>(AppRate::NotAsked);
    restartWaiting();
  }
  qv::set<data::LastVersionCode>(version);
  // Written after the reset, so the first launch of a version is stored as 1 and the third meets
  // `LaunchesBeforeAsking`.
  qv::set<data::LaunchesOfVersion>(launches + 1);
  initialized_ = true;
}

bool AppRateManager::canShow() const {
  stage::expect(initialized_, "the launch was counted");
  // A build without a store page has nowhere to be rated, so it never asks.
  if (!Links::getInstance().isSet(Link::StorePage)) return false;
  if (qv::get<data::LaunchesOfVersion>() < LaunchesBeforeAsking) return false;
  const long long waited = secondsSince(qv::get<data::RateWaitStart>());
  // On the third launch, 30 hours into the wait, an unasked player gets the dialog, but one who
  // chose "remind later" does not until 48 hours. Any other answer ends the asking for this
  // version.
  switch (qv::get<data::RateAnswer>()) {
    case AppRate::NotAsked: return waited >= SecondsPerDay;
    case AppRate::RemindLater: return waited >= 2 * SecondsPerDay;
    default: return false;
  }
}

void AppRateManager::tryShow() const {
  if (canShow()) showIfRead(AppRateDialog::openNode());
}

void AppRateManager::setRate(AppRate rate) const {
  stage::expect(initialized_, "the launch was counted");
  qv::set<data::RateAnswer>(rate);
  if (rate == AppRate::Rated) openUrl();
  // The two days count from this answer, not from the version's first launch.
  if (rate == AppRate::RemindLater) restartWaiting();
}

void AppRateManager::openUrl() const { Links::getInstance().open(Link::StorePage); }

}  // namespace morvantelisk
