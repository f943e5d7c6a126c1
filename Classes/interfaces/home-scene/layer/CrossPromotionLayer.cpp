/*
 * Runs a drawer that slides in and out at the window's right edge. Once the layout is loaded, the
 * tab gets its moving light and the scroll view gets its tiles. Entering a scene then adds a
 * backdrop beside the drawer and a touch listener, and setOpen switches both together with open_.
 * A press on the tab and a touch on the dimmed scene take the same path: the drawer slides first,
 * and the state flips when the slide has ended.
 */
#include "Classes/interfaces/home-scene/layer/CrossPromotionLayer.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/interfaces/home-scene/layer/PromotionButton.hpp"
#include "app/services/Ads.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/render/ClippingNode.hpp"
#include "platform/stage/scene/Director.hpp"
#include "platform/stage/widgets/ScrollView.hpp"

namespace morvantelisk {
namespace {

using namespace stage::actions;

constexpr const char* ScreenName = "Cross promotion layer";
constexpr stage::Color Dimming = stage::colors::Black.withAlpha(100);
constexpr float SlideSeconds = 0.1f;
// At 1.5, half a tile's height stays free between two rows.
constexpr float RowPitch = 1.5f;  // in heights of a tile
constexpr stage::Vec2 ScrollBarInset{5, 10};

}  // namespace

CrossPromotionLayer* CrossPromotionLayer::openNode() {
  return readLayout<CrossPromotionLayer>("home-scene/layers/CrossPromotionLayer",
                                         "CrossPromotionLayer");
}

void CrossPromotionLayer::declareBindings(qv::LayoutBindings& bind) {
  bind.member("activeButton", activeButton_);
  bind.member("itemContainerWidget", itemContainerWidget_);
  bind.member("arrow", arrow_);
  bind.click("onActiveButtonPressed", [this] { onActiveButtonPressed(); });
}

void CrossPromotionLayer::onNodeLoaded() {
  prepareActiveButton();
  setupButtons();
}

// A glint crosses the tab now and then, to draw the eye.
void CrossPromotionLayer::prepareActiveButton() {
  const stage::Size tab = activeButton_->getContentSize();
  // One whole width left of the tab, so the light starts out of sight. On a tab of 100 by 40 it
  // goes from (-100, 20) to (100, 0), rests there for two seconds and jumps back in a move of no
  // duration.
  const stage::Vec2 start = tab.at({-1, 0.5f});
  auto* light = stage::make<stage::Sprite>("light.png");
  light->setPosition(start);
  light->setBlend(stage::Blend::Additive);
  light->setRotation(25);
  light->setOpacity(210);
  light->runAction(repeatForever({moveTo(1.5f, {tab.width, 0}), delay(2), moveTo(0, start)}));

  auto* stencil = stage::make<stage::DrawNode>();
  // The light shows only inside this shape, which leaves the lowest 3 units of the tab without it.
  // The colour of the shape is never seen.
  stencil->drawSolidRect({0, 3}, {tab.width, tab.height}, stage::colors::Green);
  auto* clip = stage::make<stage::ClippingNode>(stencil);
  clip->addChild(light);
  activeButton_->addChild(clip);
}

void CrossPromotionLayer::setupButtons() {
  using enum CrossPromotion;
  std::vector<stage::Node*> tiles{
      PromotionButton::createNode("promote_title_fostrel", "promote-fostrel.png", Fostrel),
      PromotionButton::createNode("promote_title_virn", "promote-virn.png", Virn),
      PromotionButton::createNode("promote_title_qesk", "promote-qesk.png", Qesk),
      PromotionButton::createNode("promote_title_grimbel", "promote-grimbel.png", Grimbel)};
  // A tile that could not be made is null. It must go before updateItemList, which reads the size
  // of the first tile and adds each one to the view.
  std::erase(tiles, nullptr);
  updateItemList(tiles);
}

void CrossPromotionLayer::updateItemList(const std::vector<stage::Node*>& items) {
  stage::ScrollView& view = *itemContainerWidget_;
  view.removeAllChildren();
  if (items.empty()) return;

  const stage::Size tile = items.front()->getContentSize();
  // Needs at least one item, as an unsigned size of 0 minus 1 would wrap round; the return above
  // sees to that. Four items give topRow 1: items 0 and 1 take row 1, right and then left, and
  // items 2 and 3 take row 0 at the bottom. With tiles 100 high, row 1 starts at 150 and the
  // content is 250 high.
  const std::size_t topRow = (items.size() - 1) / 2;
  const auto bottomOf = [&](std::size_t row) {
    return RowPitch * tile.height * static_cast<float>(row);
  };
  view.setInnerContainerSize({tile.width, bottomOf(topRow) + tile.height});
  // The test comes before the decrement, so the unsigned index runs down to 0 and stops without
  // wrapping.
  for (std::size_t index = items.size(); index-- > 0;) {
    const float column = index % 2 == 0 ? 0.75f : 0.25f;
    items[index]->setPosition(
        {column * view.getContentSize().width, bottomOf(topRow - index / 2) + tile.height / 2});
    view.addChild(items[index]);
  }
  view.setBounceEnabled(true);
  view.setScrollBarPositionFromCorner(ScrollBarInset);
}

void CrossPromotionLayer::onEnter() {
  Widget::onEnter();
  analytics().trackScreen("CrossPromotion layer");
  backdrop_ = stage::make<stage::ColorLayer>(Dimming);
  // The drawer must already have a parent here. One step below the drawer in order, the backdrop
  // covers siblings that lie lower but not the drawer itself.
  getParent()->addChild(backdrop_, getLocalZOrder() - 1);
  touchListener_ = stage::events().listenToTouches(
      *this,
      {.began = [](const stage::Touch&, stage::Event&) { return stage::TouchClaim::Swallow; },
       .ended = [this](const stage::Touch&, stage::Event&) { onActiveButtonPressed(); }});
  // Comes after the backdrop and the listener are made, since it uses both. It also gives the new
  // backdrop the state that the drawer had before.
  setOpen(open_);
  ads::hideBanner();
}

void CrossPromotionLayer::onExit() {
  Widget::onExit();
  // Left behind, it would dim the scene for good.
  backdrop_->removeFromParent();
}

void CrossPromotionLayer::resume() {
  Widget::resume();
  analytics().trackScreen(ScreenName);
}

void CrossPromotionLayer::onActiveButtonPressed() {
  playClick();
  analytics().trackEvent(ScreenName, "Action button");
  // A press during the slide clicks and is tracked, but moves nothing; otherwise two slides would
  // compete and open_ would flip twice.
  if (getNumberOfRunningActions() > 0) return;
  // In a window 1000 wide, a drawer 300 wide goes to 700 when it opens and to 1000, just outside,
  // when it closes.
  const stage::Vec2 target{stage::windowSize().width - (open_ ? 0 : getContentSize().width),
                           getPosition().y};
  runAction(sequence({moveTo(SlideSeconds, target)->eased(stage::easing::elasticInOut(0.3f)),
                      call([this] { setOpen(!open_); })}));
}

void CrossPromotionLayer::setOpen(bool open) {
  open_ = open;
  backdrop_->setVisible(open);
  touchListener_.setEnabled(open);
}

}  // namespace morvantelisk
