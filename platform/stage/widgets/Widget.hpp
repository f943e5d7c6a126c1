#pragma once

#include <functional>
#include <optional>

#include "platform/stage/input/Events.hpp"
#include "platform/stage/scene/Node.hpp"

namespace stage {

enum class SizeType { Absolute = 0, Percent = 1 };
enum class PositionType { Absolute = 0, Percent = 1 };
enum class TouchEventType { Began, Moved, Ended, Canceled };

// A node that can be pressed and clicked, sized and placed in fractions of its parent, and cloned.
// It is anchored at its centre, and passes its colour and opacity on to its children.
//
// A click is a touch that begins and ends on the widget. A widget takes no touch until it is touch
// enabled, nor while it or an ancestor is hidden or disabled.
class Widget : public Node {
public:
  using ClickCallback = std::function<void(Widget*)>;
  using TouchCallback = std::function<void(Widget*, TouchEventType)>;

  Widget();

  bool init() override;

  // ---- State

  // A disabled widget also looks it: this sets the brightness too.
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // The looks alone: normal or disabled, and at rest or pressed.
  bool isBright() const { return bright_; }
  void setBright(bool bright);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted);

  // ---- Touch

  bool isTouchEnabled() const { return static_cast<bool>(touchListener_); }
  void setTouchEnabled(bool enabled);
  bool isSwallowTouches() const { return swallowTouches_; }
  void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
  // Whether the widgets above this one in the tree get to see its touches; see `interceptTouch`.
  bool isPropagateTouchEvents() const { return propagateTouches_; }
  void setPropagateTouchEvents(bool propagate) { propagateTouches_ = propagate; }

  // A widget has one of each; a new one replaces the old.
  void setClickListener(ClickCallback callback) { onClick_ = std::move(callback); }
  void setTouchEventListener(TouchCallback callback) { onTouch_ = std::move(callback); }

  virtual bool hitTest(Vec2 world) const { return containsWorldPoint(world); }

  // Visible and enabled, and so is every ancestor.
  bool isUsable() const;

  // ---- Size and place

  // A widget with a picture or a text is as large as that, until it is given a size.
  void setContentSize(Size size) override;
  bool isIgnoreContentAdaptWithSize() const { return keepsNaturalSize_; }
  void ignoreContentAdaptWithSize(bool ignore);

  // A percentage is a fraction of the parent's size, and counts while its type is `Percent`.
  SizeType getSizeType() const { return sizeType_; }
  void setSizeType(SizeType type);
  Vec2 getSizePercent() const { return sizePercent_.value_or(Vec2{}); }
  void setSizePercent(Vec2 fraction);
  PositionType getPositionType() const { return positionType_; }
  void setPositionType(PositionType type);
  Vec2 getPositionPercent() const { return positionPercent_.value_or(Vec2{}); }
  void setPositionPercent(Vec2 fraction);

  // A new widget of the same class with the same look and listeners, and clones of those children
  // that are widgets.
  Widget* clone() const;

protected:
  // Makes the protected children that the widget is drawn with.
  virtual void initRenderer() {}
  // Fits them to the widget, whenever its size or what it shows has changed.
  virtual void adaptRenderers() {}
  // The size of what the widget shows, if it shows anything.
  virtual std::optional<Size> getNaturalSize() const { return std::nullopt; }
  // To be called when what the widget shows has changed.
  void contentChanged();

  virtual void onPressStateChangedToNormal() {}
  virtual void onPressStateChangedToPressed() {}
  virtual void onPressStateChangedToDisabled() {}
  // Calls the one of the three that fits the state.
  void showPressState();

  // True follows the touch.
  virtual bool onTouchBegan(const Touch& touch, Event& event);
  virtual void onTouchMoved(const Touch& touch, Event& event);
  virtual void onTouchEnded(const Touch& touch, Event& event);
  virtual void onTouchCancelled(const Touch& touch, Event& event);

  // Sees a touch that a descendant follows. True takes it away: it will be no click.
  virtual bool interceptTouch(TouchEventType /*type*/, const Touch& /*touch*/) { return false; }
  // Whether descendants are cut off at that point, and so cannot be touched there.
  virtual bool clipsAt(Vec2 /*world*/) const { return false; }

  virtual Widget* createCloneInstance() const { return make<Widget>(); }
  // Copies what the derived class adds.
  virtual void copySpecialProperties(const Widget& /*model*/) {}

  void onParentResized() override;

private:
  Widget* getWidgetParent() const;
  bool isTakenAway(TouchEventType type, const Touch& touch);
  void report(TouchEventType type);
  void copyProperties(const Widget& model);

  bool enabled_ = true;
  bool bright_ = true;
  bool highlighted_ = false;
  bool swallowTouches_ = true;
  bool propagateTouches_ = true;
  Subscription touchListener_;
  ClickCallback onClick_;
  TouchCallback onTouch_;

  bool keepsNaturalSize_ = true;
  Size givenSize_;
  SizeType sizeType_ = SizeType::Absolute;
  PositionType positionType_ = PositionType::Absolute;
  std::optional<Vec2> sizePercent_;
  std::optional<Vec2> positionPercent_;
};

}  // namespace stage
