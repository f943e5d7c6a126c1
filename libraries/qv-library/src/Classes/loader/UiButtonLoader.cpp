#include "libraries/qv-library/src/Classes/loader/UiButtonLoader.hpp"

#include "platform/stage/layout/LayoutReader.hpp"
#include "platform/stage/widgets/Button.hpp"

namespace qv {

using namespace stage;

Node* UiButtonLoader::createNode(Node*, LayoutReader&) { return make<Button>(); }

bool UiButtonLoader::applyProperty(Node& node, const Property& property, LayoutReader& reader) {
  auto& button = static_cast<Button&>(node);
  const auto loadPicture = [&](Button::State state) {
    if (!spriteFrameEnabled_) return;
    const ImageName image = reader.readImageName(property);
    button.loadTexture(state, image.name, image.source);
  };
  const std::string& name = property.name;
  if (name == "normalSpriteFrameEnabled" || name == "pressedSpriteFrameEnabled" ||
      name == "disabledSpriteFrameEnabled") {
    spriteFrameEnabled_ = property.asBool();
  } else if (name == "normalSpriteFrame") {
    loadPicture(Button::State::Normal);
  } else if (name == "pressedSpriteFrame") {
    loadPicture(Button::State::Pressed);
  } else if (name == "disabledSpriteFrame") {
    loadPicture(Button::State::Disabled);
  } else if (name == "scale9Enabled") {
    button.setScale9Enabled(property.asBool());
  } else if (name == "pressedActionEnabled") {
    button.setPressedActionEnabled(property.asBool());
  } else if (name == "zoomScale") {
    button.setZoomScale(property.asFloat());
  } else if (name == "titleText") {
    button.setTitleText(property.text);
  } else if (name == "titleAnchorPoint") {
    button.getTitleLabel().setAnchorPoint(property.asPair());
  } else if (name == "titleFontName") {
    button.getTitleLabel().restyle(&TextStyle::fontName, property.text);
  } else if (name == "titleFontSize") {
    button.getTitleLabel().restyle(&TextStyle::fontSize, property.asFloat());
  } else if (name == "titleColor") {
    button.getTitleLabel().restyle(&TextStyle::color, property.asColor());
  } else {
    return UiWidgetLoader::applyProperty(node, property, reader);
  }
  return true;
}

}  // namespace qv
