/*
 * Makes nodes by class name and turns layout properties into setter calls on them. `LayoutReader`
 * finds a loader in the `LoaderLibrary`, has it create the node and then offers it one property at
 * a time. Each loader tries its own names and passes the rest down to `NodeLoader`, whose false
 * travels back up and makes the reader fail the property.
 */
#include "platform/stage/layout/NodeLoader.hpp"

#include "platform/stage/layout/LayoutReader.hpp"
#include "platform/stage/render/Shapes.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/widgets/ControlButton.hpp"

namespace stage {
namespace {

// For a class that has no properties beyond those that `Base` knows.
template <class T, class Base>
class PlainLoader : public Base {
  // `T` must derive from the class that `Base` casts its nodes to: `SpriteLoader` casts to
  // `Sprite`, so it can serve only sprites.
  Node* createNode(Node*, LayoutReader&) override { return make<T>(); }
};

class ControlButtonLoader : public PlainLoader<ControlButton, NodeLoader> {
  bool applyProperty(Node& node, const Property& property, LayoutReader& reader) override {
    if (property.name != "controlBlock") return NodeLoader::applyProperty(node, property, reader);
    // The reader has resolved the selector before this call; here it is only handed on. The cast
    // holds because this loader made the node.
    static_cast<ControlButton&>(node).setClickListener(property.selector);
    return true;
  }
};

}  // namespace

Node* NodeLoader::createNode(Node*, LayoutReader&) { return make<Node>(); }

// The end of the chain. A name handled in a derived loader never gets here unless that loader
// passes it on.
bool NodeLoader::applyProperty(Node& node, const Property& property, LayoutReader&) {
  const std::string& name = property.name;
  if (name == "position") {
    node.setPosition(property.asPoint());
  } else if (name == "size") {
    node.setContentSize(property.asSize());
  } else if (name == "anchor") {
    node.setAnchorPoint(property.asPair());
  } else if (name == "scale") {
    node.setScale(property.asFloat());
  } else if (name == "rotation") {
    node.setRotation(property.asFloat());
  } else if (name == "visible") {
    node.setVisible(property.asBool());
  } else if (name == "color") {
    node.setColor(property.asColor());
  } else if (name == "opacity") {
    node.setOpacity(property.asByte());
  } else if (name == "z") {
    node.setLocalZOrder(property.asInt());
  } else if (name == "name") {
    node.setName(property.text);
  } else if (name == "tag") {
    node.setTag(property.asInt());
  } else {
    // A `block` on a plain node ends here, for example, since no loader in this chain takes one.
    return false;
  }
  return true;
}

Node* SpriteLoader::createNode(Node*, LayoutReader&) { return make<Sprite>(); }

bool SpriteLoader::applyProperty(Node& node, const Property& property, LayoutReader& reader) {
  auto& sprite = static_cast<Sprite&>(node);
  if (property.name == "frame") {
    // This comes before the frame is loaded, because it adds the sheet that the frame may be in.
    const ImageName image = reader.readImageName(property);
    sprite.setSpriteFrame(SpriteFrame::load(image.name, image.source));
  } else if (property.name == "flipX") {
    sprite.setFlippedX(property.asBool());
  } else if (property.name == "blend") {
    sprite.setBlend(property.asChoice<Blend>({"normal", "additive"}));
  } else {
    return NodeLoader::applyProperty(node, property, reader);
  }
  return true;
}

LoaderLibrary::LoaderLibrary() {
  add("Node", make<NodeLoader>());
  add("Sprite", make<SpriteLoader>());
  // Takes `frame`, `flipX` and `blend` through `SpriteLoader`, and the common properties through
  // `NodeLoader` below it.
  add("Scale9Sprite", make<PlainLoader<Scale9Sprite, SpriteLoader>>());
  add("ColorLayer", make<PlainLoader<ColorLayer, NodeLoader>>());
  add("ControlButton", make<ControlButtonLoader>());
}

// The name is what a layout writes as its element, or as the `class` of an Include; the match is
// exact, including case.
LoaderLibrary& LoaderLibrary::add(const std::string& className, NodeLoader* loader) {
  loaders_[className] = loader;
  return *this;
}

NodeLoader* LoaderLibrary::find(const std::string& className) const {
  const auto found = loaders_.find(className);
  // Null makes `LayoutReader::build` throw, so an unknown class ends the read.
  return found == loaders_.end() ? nullptr : found->second.get();
}

}  // namespace stage
