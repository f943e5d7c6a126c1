#include "libraries/qv-library/src/Classes/loader/UiTextLoader.hpp"

#include "platform/stage/widgets/Text.hpp"

namespace qv {

using namespace stage;

Node* UiTextLoader::createNode(Node*, LayoutReader&) { return make<Text>(); }

bool UiTextLoader::applyProperty(Node& node, const Property& property, LayoutReader& reader) {
  auto& text = static_cast<Text&>(node);
  const std::string& name = property.name;
  if (name == "string") {
    text.setString(property.text);
  } else if (name == "fontName") {
    text.restyle(&TextStyle::fontName, property.text);
  } else if (name == "fontSize") {
    text.restyle(&TextStyle::fontSize, property.asFloat());
  } else if (name == "textAreaSize") {
    text.restyle(&TextStyle::area, property.asSize());
  } else if (name == "textHorizontalAlignment") {
    text.restyle(&TextStyle::horizontalAlignment,
                 property.asChoice<HorizontalAlignment>({"left", "center", "right"}));
  } else if (name == "textVerticalAlignment") {
    text.restyle(&TextStyle::verticalAlignment,
                 property.asChoice<VerticalAlignment>({"top", "center", "bottom"}));
  } else if (name == "shrinkToFit") {
    text.restyle(&TextStyle::overflow, property.asBool() ? Overflow::Shrink : Overflow::Spill);
  } else if (name == "touchScaleChangeEnabled") {
    text.setTouchScaleChangeEnabled(property.asBool());
  } else if (name == "textColor") {
    text.setTextColor(property.asColor());
  } else if (name == "shadowEnabled") {
    shadowEnabled_ = property.asBool();
  } else if (name == "shadowOpacity") {
    shadow_.color.a = property.asByte();
  } else if (name == "shadowColor") {
    shadow_.color = property.asColor().withAlpha(shadow_.color.a);
  } else if (name == "shadowOffset") {
    shadow_.offset = property.asPair();
  } else if (name == "shadowBlurRadius") {
    shadow_.blurRadius = property.asFloat();
    if (shadowEnabled_) text.restyle(&TextStyle::shadow, shadow_);
  } else if (name == "outlineEnabled") {
    outlineEnabled_ = property.asBool();
  } else if (name == "outlineOpacity") {
    outline_.color.a = property.asByte();
  } else if (name == "outlineColor") {
    outline_.color = property.asColor().withAlpha(outline_.color.a);
  } else if (name == "outlineSize") {
    outline_.size = property.asFloat();
    if (outlineEnabled_) text.restyle(&TextStyle::outline, outline_);
  } else {
    return UiWidgetLoader::applyProperty(node, property, reader);
  }
  return true;
}

}  // namespace qv
