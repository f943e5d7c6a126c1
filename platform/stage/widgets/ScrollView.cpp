/*
 * Scrolls a container up and down behind a clipped view. Touches on the view itself and touches
 * that descendants pass up both go through `interceptTouch`, which moves the container and tells
 * whether the touch has become a drag. The container's range and the bar are both worked out from
 * `lowestOffset`, and the bar is placed anew at each visit.
 */
#include "platform/stage/widgets/ScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/render/Renderer.hpp"

namespace stage {
namespace {

// A hand that means to click moves less than this.
constexpr float DragThreshold = 5;
// Past its ends the container follows only this share of the drag.
constexpr float OverpullShare = 0.4f;
constexpr float SpringBackSeconds = 0.15f;
constexpr float BarWidth = 3;

}  // namespace

void ScrollView::initRenderer() {
  addProtectedChild(container_);
  addProtectedChild(bar_);
  setChildHost(container_);
  setTouchEnabled(true);
}

void ScrollView::setInnerContainerSize(Size size) {
  // The size is kept as asked, before it is raised to the view's, so that `adaptRenderers` can fit
  // it again. A height of 300 in a view of 400 gives 400, and 300 once the view shrinks to 200.
  wantedSize_ = size;
  const Size view = getContentSize();
  // A spring-back still running would pull the container away from its new place.
  container_->stopAllActions();
  container_->setContentSize(
      {std::max(size.width, view.width), std::max(size.height, view.height)});
  container_->setPosition({0, lowestOffset()});
}

void ScrollView::setScrollBarPositionFromCorner(Vec2 inset) { barInset_ = inset; }

float ScrollView::lowestOffset() const {
  // A view 200 high over a container 500 high gives -300. It is never above 0, as `std::clamp`
  // needs below, because the container is at least as high as the view.
  return getContentSize().height - container_->getContentSize().height;
}

bool ScrollView::interceptTouch(TouchEventType type, const Touch& touch) {
  if (type == TouchEventType::Began) {
    container_->stopAllActions();
    // A touch may catch the container in mid spring, so the drag counts from where it stands now.
    offsetAtTouch_ = container_->getPosition().y;
    return dragging_ = false;
  }
  const float pull =
      (convertToNodeSpace(touch.location) - convertToNodeSpace(touch.startLocation)).y;
  // Once begun, a drag lasts until the next touch, even if the finger comes back to its start.
  dragging_ = dragging_ || std::abs(pull) > DragThreshold;
  const float wanted = offsetAtTouch_ + (dragging_ ? pull : 0);
  const float within = std::clamp(wanted, lowestOffset(), 0.0f);
  // With bounce, a lowest offset of -300 and a drag from 0 by 50, `wanted` is 50 and `within` is
  // 0, so the container stands at 20.
  container_->setPosition({0, bounces_ ? std::lerp(within, wanted, OverpullShare) : within});
  if (type != TouchEventType::Moved) {
    container_->runAction(actions::moveTo(SpringBackSeconds, {0, within}));
  }
  return dragging_;
}

bool ScrollView::onTouchBegan(const Touch& touch, Event& event) {
  if (!Layout::onTouchBegan(touch, event)) return false;
  // A widget's own touches are shown only to the widgets above it, so the view has to pass them to
  // itself.
  interceptTouch(TouchEventType::Began, touch);
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch, Event& event) {
  interceptTouch(TouchEventType::Moved, touch);
  Layout::onTouchMoved(touch, event);
}

void ScrollView::onTouchEnded(const Touch& touch, Event& event) {
  interceptTouch(TouchEventType::Ended, touch);
  Layout::onTouchEnded(touch, event);
}

void ScrollView::onTouchCancelled(const Touch& touch, Event& event) {
  interceptTouch(TouchEventType::Canceled, touch);
  Layout::onTouchCancelled(touch, event);
}

void ScrollView::placeBar() {
  // This also keeps the division by `lowestOffset` below from being one by zero.
  bar_->setVisible(lowestOffset() < 0);
  if (!bar_->isVisible()) return;
  const Size view = getContentSize();
  const float track = view.height - 2 * barInset_.y;
  const float length = track * view.height / container_->getContentSize().height;
  // It is 1 with the container's top showing and 0 at its bottom. The clamp keeps the bar on its
  // track while the container is pulled past an end.
  const float raised = std::clamp(container_->getPosition().y / lowestOffset(), 0.0f, 1.0f);
  bar_->setContentSize({BarWidth, length});
  bar_->setPosition({view.width - barInset_.x - BarWidth, barInset_.y + (track - length) * raised});
}

void ScrollView::visit(Renderer& renderer, const DrawState& parent) {
  if (!isVisible()) return;
  placeBar();
  renderer.drawClipped(
      [&] {
        renderer.drawQuad({}, drawStateUnder(parent), {{}, getContentSize()});
      },
      [&] { Layout::visit(renderer, parent); });
}

}  // namespace stage
