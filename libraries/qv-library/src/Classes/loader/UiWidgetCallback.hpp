#pragma once

#include "platform/stage/widgets/Widget.hpp"

namespace qv::detail {

// Where a handler waits between the selector that names it and the "block" property that gives it
// to a widget. At most one waits: a new one of either kind replaces it.
class UiWidgetCallback {
public:
  static UiWidgetCallback& getInstance();

  void setActiveClickCallback(stage::Widget::ClickCallback callback);
  void setActiveTouchCallback(stage::Widget::TouchCallback callback);
  const stage::Widget::ClickCallback& getActiveClickCallback() const { return click_; }
  const stage::Widget::TouchCallback& getActiveTouchCallback() const { return touch_; }

  // Hands over what is waiting, if anything is.
  void attachTo(stage::Widget& widget);

private:
  stage::Widget::ClickCallback click_;
  stage::Widget::TouchCallback touch_;
};

// What a selector resolves to once its handler has been left waiting.
struct DummyRef {
  static void dummyFunction(stage::Node*) {}
};

}  // namespace qv::detail
