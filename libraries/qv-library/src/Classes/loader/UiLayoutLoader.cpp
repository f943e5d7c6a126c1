#include "libraries/qv-library/src/Classes/loader/UiLayoutLoader.hpp"

#include "platform/stage/widgets/Layout.hpp"

namespace qv {

using namespace stage;

Node* UiLayoutLoader::createNode(Node*, LayoutReader&) {
  auto* layout = make<Layout>();
  layout->setBackgroundColorType(Layout::BackgroundColorType::Solid);
  return layout;
}

bool UiLayoutLoader::applyProperty(Node& node, const Property& property, LayoutReader& reader) {
  auto& layout = static_cast<Layout&>(node);
  const std::string& name = property.name;
  if (name == "backgroundColor") {
    layout.setBackgroundColor(property.asColor());
  } else if (name == "backgroundColorOpacity") {
    layout.setBackgroundColorOpacity(property.asByte());
  } else {
    return UiWidgetLoader::applyProperty(node, property, reader);
  }
  return true;
}

}  // namespace qv
