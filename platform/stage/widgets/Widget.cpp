/*
 * Turns a node into something that can be pressed, sized and cloned. A touch that the widget
 * accepts is shown to the widgets above it, then sets the highlight, and then goes to the
 * listeners. Changes of size end in `contentChanged`, which sets the node's size and lets the
 * derived class fit its parts. Cloning makes an instance of the derived class, and fills it from
 * the model before adding the children's clones.
 */
#include "platform/stage/widgets/Widget.hpp"

#include "platform/stage/scene/Director.hpp"

namespace stage {

Widget::Widget() {
  setAnchorPoint(anchor::Center);
  Node::setCascadeColorEnabled(true);
  Node::setCascadeOpacityEnabled(true);
}

bool Widget::init() {
  // This runs here and not in the constructor, where a derived class's override would not be
  // reached. The parts must exist before the press state is shown on them.
  initRenderer();
  showPressState();
  return true;
}

// ---- State

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  setBright(enabled);
}

void Widget::setBright(bool bright) {
  if (std::exchange(bright_, bright) != bright) showPressState();
}

void Widget::setHighlighted(bool highlighted) {
  if (std::exchange(highlighted_, highlighted) != highlighted) showPressState();
}

void Widget::showPressState() {
  // Disabled looks win over pressed ones. The highlight is still remembered, and shows again once
  // the widget is bright.
  if (!bright_) return onPressStateChangedToDisabled();
  highlighted_ ? onPressStateChangedToPressed() : onPressStateChangedToNormal();
}

// ---- Touch

void Widget::setTouchEnabled(bool enabled) {
  if (enabled == isTouchEnabled()) return;
  if (!enabled) {
    touchListener_.reset();
    // No touch end will come to clear the highlight, so it is cleared here.
    return setHighlighted(false);
  }
  const auto began = [this](const Touch& touch, Event& event) {
    if (!onTouchBegan(touch, event)) return TouchClaim::Ignore;
    return swallowTouches_ ? TouchClaim::Swallow : TouchClaim::Share;
  };
  touchListener_ =
      events().listenToTouches(*this, {began, std::bind_front(&Widget::onTouchMoved, this),
                                       std::bind_front(&Widget::onTouchEnded, this),
                                       std::bind_front(&Widget::onTouchCancelled, this)});
}

Widget* Widget::getWidgetParent() const {
  for (Node* node = getParent(); node; node = node->getParent()) {
    if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
  }
  return nullptr;
}

bool Widget::isUsable() const {
  for (const Widget* widget = this; widget; widget = widget->getWidgetParent()) {
    if (!widget->enabled_) return false;
  }
  return isVisibleInTree();
}

bool Widget::isTakenAway(TouchEventType type, const Touch& touch) {
  bool taken = false;
  // The flag is tested before each step up, so a widget that does not propagate still sees the
  // touch itself, but those above it do not. The loop goes on after one has taken the touch, so
  // the others can keep track of it too.
  for (Widget* widget = this; widget->propagateTouches_ && (widget = widget->getWidgetParent());) {
    taken |= widget->interceptTouch(type, touch);
  }
  return taken;
}

// A copy of the listener runs, since it may replace itself.
void Widget::report(TouchEventType type) {
  if (const TouchCallback onTouch = onTouch_) onTouch(this, type);
}

bool Widget::onTouchBegan(const Touch& touch, Event&) {
  if (!isUsable() || !hitTest(touch.location)) return false;
  // A child scrolled out of its view still has its place there, but must not be pressed through
  // the clipped part.
  for (const Widget* above = getWidgetParent(); above; above = above->getWidgetParent()) {
    if (above->clipsAt(touch.location)) return false;
  }
  setHighlighted(!isTakenAway(TouchEventType::Began, touch));
  report(TouchEventType::Began);
  return true;
}

void Widget::onTouchMoved(const Touch& touch, Event&) {
  // The widgets above are asked first, since `&&` would otherwise hide from them the moves that
  // leave this widget.
  setHighlighted(!isTakenAway(TouchEventType::Moved, touch) && hitTest(touch.location));
  report(TouchEventType::Moved);
}

void Widget::onTouchEnded(const Touch& touch, Event&) {
  // Usability is tested again because the widget may have been disabled or hidden since the touch
  // began.
  const bool clicked =
      !isTakenAway(TouchEventType::Ended, touch) && isUsable() && hitTest(touch.location);
  setHighlighted(false);
  report(clicked ? TouchEventType::Ended : TouchEventType::Canceled);
  // The touch listener has run by now, so a click listener that it has just set is the one called.
  // The copy lets the listener replace itself while running.
  if (const ClickCallback onClick = onClick_; clicked && onClick) onClick(this);
}

void Widget::onTouchCancelled(const Touch& touch, Event&) {
  // The answer does not matter here, but the widgets above must hear of the end; a scroll view
  // springs back on it.
  isTakenAway(TouchEventType::Canceled, touch);
  setHighlighted(false);
  report(TouchEventType::Canceled);
}

// ---- Size and place

void Widget::setContentSize(Size size) {
  givenSize_ = size;
  ignoreContentAdaptWithSize(false);
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
  keepsNaturalSize_ = ignore;
  contentChanged();
}

void Widget::contentChanged() {
  // The call names `Node` because the virtual one would come back here without end. Without a
  // natural size the given size is used.
  Node::setContentSize(keepsNaturalSize_ ? getNaturalSize().value_or(givenSize_) : givenSize_);
  adaptRenderers();
}

void Widget::setSizeType(SizeType type) {
  sizeType_ = type;
  onParentResized();
}

void Widget::setSizePercent(Vec2 fraction) {
  sizePercent_ = fraction;
  onParentResized();
}

void Widget::onParentResized() {
  // The type, the fraction and the parent may come in any order; nothing happens until all three
  // are there.
  if (sizeType_ != SizeType::Percent || !sizePercent_ || !getParent()) return;
  const Vec2 size = getParent()->getContentSize().at(*sizePercent_);
  // This is the virtual call, so a derived class can take the size in its own way, as a text does
  // for its area.
  setContentSize({size.x, size.y});
}

void Widget::setPositionType(PositionType type) {
  positionType_ = type;
  if (type == PositionType::Absolute) return setPosition(getPosition());
  if (positionPercent_) setNormalizedPosition(*positionPercent_);
}

void Widget::setPositionPercent(Vec2 fraction) {
  // The fraction is kept even while the type is absolute, and is applied when the type turns to
  // percent.
  positionPercent_ = fraction;
  if (positionType_ == PositionType::Percent) setNormalizedPosition(fraction);
}

// ---- Cloning

Widget* Widget::clone() const {
  Widget* copy = createCloneInstance();
  if (!copy) return nullptr;
  // The derived part goes first, so that the common part measures the copy with its content in
  // place and has the last word on its size.
  copy->copySpecialProperties(*this);
  copy->copyProperties(*this);
  for (const auto& child : getChildren()) {
    if (const auto* widget = dynamic_cast<const Widget*>(child.get())) {
      copy->addChild(widget->clone());
    }
  }
  return copy;
}

void Widget::copyProperties(const Widget& model) {
  setName(model.getName());
  setTag(model.getTag());
  setLocalZOrder(model.getLocalZOrder());
  setVisible(model.isVisible());
  setAnchorPoint(model.getAnchorPoint());
  setScale(model.getScaleX(), model.getScaleY());
  setRotation(model.getRotation());
  setColor(model.getColor());
  setOpacity(model.getOpacity());
  setCascadeColorEnabled(model.isCascadeColorEnabled());
  setCascadeOpacityEnabled(model.isCascadeOpacityEnabled());

  setPosition(model.getPosition());
  // The fraction must be in place before the type is set, which applies it.
  positionPercent_ = model.positionPercent_;
  setPositionType(model.positionType_);
  // The fields are set directly and the size is worked out once, by the last call of this group.
  givenSize_ = model.givenSize_;
  sizeType_ = model.sizeType_;
  sizePercent_ = model.sizePercent_;
  ignoreContentAdaptWithSize(model.keepsNaturalSize_);

  setEnabled(model.enabled_);
  // This must follow `setEnabled`, which overwrites the brightness.
  setBright(model.bright_);
  // The copy gets a touch listener of its own, bound to itself.
  setTouchEnabled(model.isTouchEnabled());
  swallowTouches_ = model.swallowTouches_;
  propagateTouches_ = model.propagateTouches_;
  onClick_ = model.onClick_;
  onTouch_ = model.onTouch_;
}

}  // namespace stage
