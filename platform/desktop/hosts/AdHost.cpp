#include "platform/desktop/hosts/AdHost.hpp"

#include <thread>
#include <utility>

#include "platform/bridge/AdsPlugin.hpp"
#include "platform/desktop/hosts/DemoLook.hpp"
#include "platform/desktop/hosts/Screen.hpp"
#include "platform/stage/scene/Director.hpp"

namespace desktop {
namespace {

enum ZOrder { BannerZ, CardZ };

void takeDown(stage::Node* node) {
  if (node) node->removeFromParent();
}

}  // namespace

AdHost::AdHost(std::string network, bool demo)
    : NativeHost(bridge::Category::Ads), network_(std::move(network)), demo_(demo) {}

AdHost::~AdHost() {
  for (const auto& [id, banner] : banners_) takeDown(banner.node);
  // A card's callback holds `this`, so no card may stay on screen after the host.
  for (const auto& card : cards_) takeDown(card.get());
}

void AdHost::createBanner(const std::string& id, int width, int height) {
  // A known id keeps its place and takes the new size; a new one stays hidden until it is shown.
  Banner& banner = banners_[id];
  banner.width = width;
  banner.height = height;
  redraw(banner, banner.node != nullptr);
}

void AdHost::moveBanner(const std::string& id, int x, int y) {
  if (!banners_.contains(id)) return;
  Banner& banner = banners_.at(id);
  banner.x = x;
  banner.y = y;
  redraw(banner, banner.node != nullptr);
}

void AdHost::setBannerShown(const std::string& id, bool shown) {
  if (banners_.contains(id)) redraw(banners_.at(id), shown);
}

void AdHost::destroyBanner(const std::string& id) {
  // Must come before the erase, which would lose the pointer and leave the node on screen.
  setBannerShown(id, false);
  banners_.erase(id);
}

void AdHost::redraw(Banner& banner, bool shown) const {
  // The node is rebuilt rather than altered. Leaving null behind matters, since the other methods
  // read it as "not shown".
  takeDown(std::exchange(banner.node, nullptr));
  if (!shown || !demo_) return;
  const stage::Rect box = screen::toPoints(banner.x, banner.y, screen::toPixels(banner.width),
                                           screen::toPixels(banner.height));
  banner.node = demo::makeBanner(network_, box);
  stage::director().getOverlay().addChild(banner.node, BannerZ);
}

void AdHost::showFullScreen(FullScreenAd kind, bool ready) {
  // The end is reported even when no ad can be shown, so a game that waits for it goes on.
  if (!ready) return reportEnd(kind, false);

  auto* card = stage::make<DemoCard>(network_, kind,
                                     [this, kind](bool watched) { reportEnd(kind, watched); });
  stage::director().getOverlay().addChild(card, CardZ);
  // Drops the entries whose card is gone, so the list does not grow with each ad.
  std::erase_if(cards_, [](const auto& earlier) { return !earlier.get(); });
  cards_.emplace_back(card);
}

// A real network answers on a thread of its own, and the game should meet the same here. Waiting
// for the thread keeps a run repeatable from frame to frame.
void AdHost::reportEnd(FullScreenAd kind, bool watched) const {
  using namespace bridge::ad_result;
  // The join makes it sound to capture by reference, but a result callback that waits for the
  // calling thread would hang. A watched rewarded video reports 75 and then 74; an unwatched one
  // only 74.
  std::thread([&] {
    const std::string message = watched ? "watched" : "not watched";
    if (kind == FullScreenAd::Interstitial) return reportResult(InterstitialEnded, message);
    if (watched) reportResult(RewardEarned, message);
    reportResult(RewardedVideoEnded, message);
  }).join();
}

}  // namespace desktop
