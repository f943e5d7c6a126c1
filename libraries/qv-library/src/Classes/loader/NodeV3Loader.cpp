#include "libraries/qv-library/src/Classes/loader/NodeV3Loader.hpp"

namespace qv {

using namespace stage;

bool NodeV3Loader::applyProperty(Node& node, const Property& property, LayoutReader& reader) {
  const std::string& name = property.name;
  if (name == "localZOrderOverridden") {
    localZOrderOverridden_ = property.asBool();
  } else if (name == "localZOrder") {
    if (localZOrderOverridden_) node.setLocalZOrder(property.asInt());
  } else if (name == "cascadeColorEnabled") {
    node.setCascadeColorEnabled(property.asBool());
  } else if (name == "cascadeOpacityEnabled") {
    node.setCascadeOpacityEnabled(property.asBool());
  } else {
    return NodeLoader::applyProperty(node, property, reader);
  }
  return true;
}

}  // namespace qv
