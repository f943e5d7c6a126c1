/*
 * Makes a plain widget and applies layout properties to it, one call for each property. The name
 * picks the branch, and a name without one goes on to NodeV3Loader, whose answer is returned. The
 * size and position types also read the widget's present state, so their result depends on which
 * properties were applied before them.
 */
#include "libraries/qv-library/src/Classes/loader/UiWidgetLoader.hpp"

#include "libraries/qv-library/src/Classes/loader/UiWidgetCallback.hpp"
#include "platform/stage/core/Log.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace qv {

using namespace stage;

Node* UiWidgetLoader::createNode(Node*, LayoutReader&) { return make<Widget>(); }

bool UiWidgetLoader::applyProperty(Node& node, const Property& property, LayoutReader& reader) {
  // The cast is unchecked, so a derived loader that makes its own node must still make a Widget.
  auto& widget = static_cast<Widget&>(node);
  const std::string& name = property.name;
  // A share of nothing is no number; the widget gets none of it, and the layout is reported.
  const auto shareOf = [&](Vec2 length) {
    const Size whole = property.container;
    if (whole.width == 0 || whole.height == 0) {
      failAssertion(property.origin + ": " + name + " is a share of a container of size zero");
    }
    // Each axis is guarded on its own: in a container of 200 by 0, a length of (50, 30) gives
    // (0.25, 0).
    const auto share = [](float part, float of) { return of == 0 ? 0 : part / of; };
    return Vec2{share(length.x, whole.width), share(length.y, whole.height)};
  };
  if (name == "block") {
    // The value is not read; the name alone attaches the callback.
    qv::detail::UiWidgetCallback::getInstance().attachTo(widget);
  } else if (name == "enabled") {
    widget.setEnabled(property.asBool());
  } else if (name == "bright") {
    widget.setBright(property.asBool());
  } else if (name == "highlighted") {
    widget.setHighlighted(property.asBool());
  } else if (name == "ignoreContentAdaptWithSize") {
    widget.ignoreContentAdaptWithSize(property.asBool());
  } else if (name == "touchEnabled") {
    widget.setTouchEnabled(property.asBool());
  } else if (name == "swallowTouches") {
    widget.setSwallowTouches(property.asBool());
  } else if (name == "propagateTouchEvents") {
    widget.setPropagateTouchEvents(property.asBool());
  } else if (name == "sizeType") {
    const auto type = property.asChoice<SizeType>({"absolute", "percent"});
    // The share is taken from the size set so far: in a container 200 wide, a width of 50 becomes
    // 0.25. A size applied later is not counted in.
    if (type == SizeType::Percent)
      widget.setSizePercent(shareOf(widget.getContentSize().at({1, 1})));
    widget.setSizeType(type);
  } else if (name == "positionType") {
    const auto type = property.asChoice<PositionType>({"absolute", "percent"});
    if (type == PositionType::Percent) widget.setPositionPercent(shareOf(widget.getPosition()));
    widget.setPositionType(type);
  } else {
    return NodeV3Loader::applyProperty(node, property, reader);
  }
  return true;
}

}  // namespace qv
