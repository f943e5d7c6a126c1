/*
 * Asks for a yes or no: yes ends the application, and no does the same as the back button. Apart
 * from that, resize fits the dialog around a native ad in three steps: it works out the ad's size
 * in the dialog's own units, stretches the ad space and background to it, and hands the resulting
 * place in the window to the ad service.
 */
#include "Classes/interfaces/home-scene/layer/ExitDialog.hpp"

#include <algorithm>

#include "Classes/common/AppNodeLoader.hpp"
#include "app/services/Ads.hpp"
#include "app/services/PlatformAgent.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/render/View.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

// In device-independent pixels.
constexpr stage::Size SmallestAd{280, 132};
constexpr stage::Size LargestAd{1200, 600};

// Added once to the ad's size, so it covers both sides together.
constexpr stage::Size RoomAroundAd{30, 100};
constexpr float NarrowestDialog = 250;

}  // namespace

ExitDialog* ExitDialog::openNode() {
  return readLayout<ExitDialog>("common/ExitDialog", "ExitDialog");
}

bool ExitDialog::init() {
  if (!ClosableDialog::init()) return false;
  addBackdrop();
  return true;
}

void ExitDialog::declareBindings(qv::LayoutBindings& bind) {
  ClosableDialog::declareBindings(bind);
  bind.member("backgroundSprite", backgroundSprite_);
  bind.member("adsSpace", adsSpace_);
  bind.member("reservedForAds", reservedForAds_);
  bind.click("onYesButtonPressed", [this] { onYesButtonPressed(); });
  bind.click("onNoButtonPressed", [this] { onBackButtonPressed(); });
}

void ExitDialog::onEnter() {
  ClosableDialog::onEnter();
  analytics().trackScreen("Exit dialog");
  ads::hideBanner();
}

void ExitDialog::onYesButtonPressed() {
  playClick();
  PlatformAgent::getInstance().exitApplication();
}

stage::Size ExitDialog::calculateAdsSpace() const {
  const stage::View& view = *stage::director().getView();
  // The dialog's own scale counts, because the sizes are set inside it; it must not be 0. With a
  // scale of 1, a frame 1280 high, a design 640 high and a dip scale of 3, a point is 2 pixels and
  // a dip 1.5 points. The smallest ad is then 420 by 198 points, and a reserved 300 by 250 becomes
  // 420 by 250.
  const float pixelsPerPoint =
      getScale() * view.getFrameSize().height / view.getDesignSize().height;
  const float pointsPerDip = PlatformAgent::getInstance().getDipScale() / pixelsPerPoint;
  const stage::Size smallest = SmallestAd * pointsPerDip;
  const stage::Size largest = LargestAd * pointsPerDip;
  // Read from a node that resizeAdsSpace leaves alone, so a repeated call does not build on the
  // last result.
  const stage::Size reserved = reservedForAds_->getContentSize();
  return {std::clamp(reserved.width, smallest.width, largest.width),
          std::clamp(reserved.height, smallest.height, largest.height)};
}

void ExitDialog::resizeAdsSpace(stage::Size size) {
  adsSpace_->setContentSize(size);
  backgroundSprite_->setContentSize({std::max(size.width + RoomAroundAd.width, NarrowestDialog),
                                     size.height + RoomAroundAd.height});
}

void ExitDialog::resize() {
  resizeAdsSpace(calculateAdsSpace());
  // Must follow the resizing, since it reads the new size and position.
  const stage::Rect space =
      adsSpace_->getNodeToWorldTransform().apply(stage::Rect{{}, adsSpace_->getContentSize()});
  // The stage measures y upwards, while the ad gets its distance from the window's top: 640 high
  // with the space's top at 500 gives 140.
  ServiceLocator::getAds()->showNativeExpressAd(space.size.width, space.size.height, space.origin.x,
                                                stage::windowSize().height - space.top());
}

}  // namespace morvantelisk
