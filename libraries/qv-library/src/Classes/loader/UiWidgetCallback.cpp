#include "libraries/qv-library/src/Classes/loader/UiWidgetCallback.hpp"

#include "platform/stage/core/Shared.hpp"

namespace qv::detail {

UiWidgetCallback& UiWidgetCallback::getInstance() { return stage::shared<UiWidgetCallback>(); }

void UiWidgetCallback::setActiveClickCallback(stage::Widget::ClickCallback callback) {
  click_ = std::move(callback);
  touch_ = nullptr;
}

void UiWidgetCallback::setActiveTouchCallback(stage::Widget::TouchCallback callback) {
  touch_ = std::move(callback);
  click_ = nullptr;
}

void UiWidgetCallback::attachTo(stage::Widget& widget) {
  if (touch_) widget.setTouchEventListener(std::exchange(touch_, nullptr));
  if (click_) widget.setClickListener(std::exchange(click_, nullptr));
}

}  // namespace qv::detail
