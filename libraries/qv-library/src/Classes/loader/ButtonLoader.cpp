#include "libraries/qv-library/src/Classes/loader/ButtonLoader.hpp"

#include "libraries/qv-library/src/Classes/widget/ButtonEx.hpp"

namespace qv {

using namespace stage;

Node* ButtonLoader::createNode(Node*, LayoutReader&) { return qv::detail::ButtonEx::create(); }

bool ButtonLoader::applyProperty(Node& node, const Property& property, LayoutReader& reader) {
  const std::string& name = property.name;
  if (name == "pressedSpriteFrameBrightness") {
    static_cast<qv::detail::ButtonEx&>(node).pressedStateBrightness(property.asFloat());
  } else {
    return UiButtonLoader::applyProperty(node, property, reader);
  }
  return true;
}

}  // namespace qv
