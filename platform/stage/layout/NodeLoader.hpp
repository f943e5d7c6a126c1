#pragma once

#include <map>
#include <string>

#include "platform/stage/layout/Property.hpp"
#include "platform/stage/scene/Node.hpp"

namespace stage {

class LayoutReader;

// Makes the nodes of one class for the layout reader, and knows their properties. A derived loader
// handles its own names and hands the others to its base.
class NodeLoader : public Counted {
public:
  virtual Node* createNode(Node* parent, LayoutReader& reader);

  // `node` was made by this loader. False if the name means nothing to it.
  virtual bool applyProperty(Node& node, const Property& property, LayoutReader& reader);
};

class SpriteLoader : public NodeLoader {
public:
  Node* createNode(Node* parent, LayoutReader& reader) override;
  bool applyProperty(Node& node, const Property& property, LayoutReader& reader) override;
};

// Loaders by the class names that layout files use. It starts with those of "Node", "Sprite",
// "Scale9Sprite", "ColorLayer" and "ControlButton".
class LoaderLibrary {
public:
  LoaderLibrary();

  // Replaces an earlier loader of that name. Returns the library, so that calls chain.
  LoaderLibrary& add(const std::string& className, NodeLoader* loader);
  // Null if there is none.
  NodeLoader* find(const std::string& className) const;

private:
  std::map<std::string, Ptr<NodeLoader>> loaders_;
};

}  // namespace stage
