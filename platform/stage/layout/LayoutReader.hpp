#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/layout/LayoutFile.hpp"
#include "platform/stage/layout/NodeLoader.hpp"
#include "platform/stage/render/SpriteFrame.hpp"

namespace stage {

struct ImageName {
  std::string name;
  ImageSource source = ImageSource::SpriteFrame;
  // For a frame of a sheet that is not loaded at start-up.
  std::string sheet;
};

// The picture that a property's text names, as docs/layouts.md writes it.
ImageName parseImageName(const std::string& text);

// Whether a property of that name takes a picture: a sprite's frame, a button's face in each state.
bool takesPicture(std::string_view propertyName);

// Builds the nodes that a layout file describes; docs/layouts.md has the format.
//
// Each node is made, gets its properties in the order written, is handed to its file's root as a
// member, and then gets its children. When the whole tree stands, `onNodeLoaded` is called from the
// leaves up.
class LayoutReader {
public:
  explicit LayoutReader(LoaderLibrary loaders = {}) : loaders_(std::move(loaders)) {}

  // The root of the layout `name`, autoreleased. A broken layout gives null and a failed assertion
  // that names its file and line.
  Node* read(const std::string& name);

  // For loaders: the picture that a property names. A sheet that it names is loaded, once a read.
  ImageName readImageName(const Property& property);

private:
  // An element, and whose members and selectors it names; null stands for the node that it makes.
  struct Piece {
    const LayoutElement& element;
    Node* owner;
  };

  Node* readElement(const LayoutElement& element, Node* parent, Node* owner);
  Node* readInclude(const LayoutElement& include, Node* parent, Node* owner);
  Node* build(const std::string& className, std::initializer_list<Piece> pieces, Node* parent);
  void apply(Property property, Node& node, NodeLoader& loader, Node& owner);
  const LayoutElement& findStyle(const Property& property, const std::string& name);

  LoaderLibrary loaders_;
  std::optional<LayoutElement> styles_;
  std::set<std::string> loadedSheets_;
  std::vector<Ptr<Node>> finished_;
  int depth_ = 0;
};

}  // namespace stage
