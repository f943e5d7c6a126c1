/*
 * Turns a parsed layout into a tree of nodes. `readElement` sends each element to `build`,
 * directly or through `readInclude`, and `build` makes the node, applies its properties and
 * recurses into its children. An owner is passed down beside the parent: the root of the file in
 * which the element was written, which is asked for members and selectors. Finished nodes gather
 * in `finished_` and are told at the end, and a `LayoutError` on the way ends the whole read in
 * `read`.
 */
#include "platform/stage/layout/LayoutReader.hpp"

#include <algorithm>
#include <sstream>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/io/Value.hpp"
#include "platform/stage/scene/Director.hpp"

namespace stage {
namespace {

const std::string StylesFile = "Styles";
constexpr std::string_view CustomPrefix = "custom.";
constexpr std::string_view FilePrefix = "file:";
// Those by which a sprite and a button take their pictures.
constexpr std::string_view PictureProperties[] = {"frame", "normalSpriteFrame",
                                                  "pressedSpriteFrame", "disabledSpriteFrame"};

// Deeper than this, a layout or a style includes itself.
constexpr int MaxDepth = 32;

Value customValue(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  // Becomes an int only if the number prints back as the same text: "12" does, while "007", "1.5"
  // and "99999999999" stay strings.
  const int number = Value(text).asInt();
  return std::to_string(number) == text ? Value(number) : Value(text);
}

// The node works without it, so the reading goes on.
void reportUnknown(const Property& property) {
  failAssertion(property.origin + ": nobody knows the " + property.name + " " + property.text);
}

}  // namespace

Node* LayoutReader::read(const std::string& name) {
  // A read that threw leaves its depth and finished nodes behind, so all three are reset here and
  // not at the end.
  loadedSheets_.clear();
  finished_.clear();
  depth_ = 0;
  try {
    Node* root = readElement(parseLayoutFile(name), nullptr, nullptr);
    // The list is moved out first, so a handler that starts another read on this reader does not
    // change it during the loop.
    for (const auto& node : std::exchange(finished_, {})) {
      if (auto* client = dynamic_cast<LayoutClient*>(node.get())) client->onNodeLoaded();
    }
    return root;
  } catch (const LayoutError& error) {
    failAssertion(error.what());
    return nullptr;
  }
}

Node* LayoutReader::readElement(const LayoutElement& element, Node* parent, Node* owner) {
  if (element.className == "Include") return readInclude(element, parent, owner);
  return build(element.className, {{element, owner}}, parent);
}

Node* LayoutReader::readInclude(const LayoutElement& include, Node* parent, Node* owner) {
  const Property* file = include.find("layout");
  if (!file) throw LayoutError(include.origin + ": Include names no layout");
  // Includes and styles share this counter. It drops again only after the children are built, so
  // it measures nesting and not the number of includes.
  if (++depth_ > MaxDepth) file->fail("includes itself");
  const LayoutElement root = parseLayoutFile(file->text);
  const Property* className = include.find("class");

  // What else the Include element holds is added to the included root. These two properties speak
  // to the reader itself, and the loader would be asked for them if they stayed.
  LayoutElement additions = include;
  std::erase_if(additions.properties, [](const Property& property) {
    return property.name == "layout" || property.name == "class";
  });
  // The later piece is applied second, so a position on the Include replaces the one in the file.
  // Names in the file belong to the new node, those on the Include to the outer owner. The pieces
  // only refer to both elements, which must outlive this call.
  Node* node = build(className ? className->text : root.className,
                     {{root, nullptr}, {additions, owner}}, parent);
  --depth_;
  return node;
}

Node* LayoutReader::build(const std::string& className, std::initializer_list<Piece> pieces,
                          Node* parent) {
  NodeLoader* loader = loaders_.find(className);
  Node* node = loader ? loader->createNode(parent, *this) : nullptr;
  // The last piece is the one that asked for the class: for an include, the line of the Include
  // element.
  if (!node) throw LayoutError(std::rbegin(pieces)->element.origin + ": cannot make " + className);
  if (parent) parent->addChild(node);

  for (const auto& [element, owner] : pieces) {
    // A copy, because the container differs with each use while the element may be built again.
    for (Property property : element.properties) {
      property.container = parent ? parent->getContentSize() : windowSize();
      apply(std::move(property), *node, *loader, owner ? *owner : *node);
    }
  }
  // Children wait until the properties of all pieces are applied, since their container is this
  // node's content size.
  for (const auto& [element, owner] : pieces) {
    for (const auto& child : element.children) readElement(child, node, owner ? owner : node);
  }
  // Added after the children, which gives the order from the leaves up.
  finished_.emplace_back(node);
  return node;
}

void LayoutReader::apply(Property property, Node& node, NodeLoader& loader, Node& owner) {
  auto* client = dynamic_cast<LayoutClient*>(&owner);
  const std::string& name = property.name;

  if (name == "style") {
    if (++depth_ > MaxDepth) property.fail("includes itself");
    std::istringstream names(property.text);
    // Styles take effect where the `style` property stands, in the order named: later styles, and
    // properties written after it, win.
    for (std::string style; names >> style;) {
      for (Property part : findStyle(property, style).properties) {
        part.container = property.container;
        apply(std::move(part), node, loader, owner);
      }
    }
    --depth_;
  } else if (name == "member") {
    // The name also lets a test find the node.
    if (node.getName().empty()) node.setName(property.text);
    if (!client || !client->assignMember(property.text, &node)) reportUnknown(property);
  } else if (name.starts_with(CustomPrefix)) {
    // The node itself is asked here, not the owner.
    auto* self = dynamic_cast<LayoutClient*>(&node);
    if (!self) property.fail("is given to a node that takes no custom property");
    self->assignCustomProperty(name.substr(CustomPrefix.size()), customValue(property.text));
  } else {
    if (name == "block" || name == "controlBlock") {
      const auto resolve =
          name == "block" ? &LayoutClient::resolveSelector : &LayoutClient::resolveControlSelector;
      if (client) property.selector = (client->*resolve)(property.text);
      if (!property.selector) reportUnknown(property);
    }
    // Selectors come here too, even one that was not found, because the loader decides whether the
    // class takes one at all.
    if (!loader.applyProperty(node, property, *this)) property.fail("is no property of this class");
  }
}

const LayoutElement& LayoutReader::findStyle(const Property& property, const std::string& name) {
  // Parsed at the first style and kept for the life of the reader, so later reads share it and the
  // returned reference stays valid.
  if (!styles_) styles_ = parseLayoutFile(StylesFile);
  const auto found = std::ranges::find(styles_->children, name, &LayoutElement::className);
  if (found == styles_->children.end()) property.fail("names the unknown style " + name);
  return *found;
}

ImageName parseImageName(const std::string& text) {
  // Tested before the colon is looked for, or "file" would pass for a sheet. So "file:a.png" is
  // the file a.png, "ui:ok.png" the frame ok.png of the sheet ui, and "ok.png" a frame without a
  // sheet.
  if (text.starts_with(FilePrefix)) return {text.substr(FilePrefix.size()), ImageSource::File};
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return {text};
  return {.name = text.substr(colon + 1), .sheet = text.substr(0, colon)};
}

bool takesPicture(std::string_view propertyName) {
  return std::ranges::find(PictureProperties, propertyName) != std::end(PictureProperties);
}

ImageName LayoutReader::readImageName(const Property& property) {
  ImageName image = parseImageName(property.text);
  // `insert` reports true only for a sheet that is new in this read, so ten frames of one sheet
  // load it once.
  if (!image.sheet.empty() && loadedSheets_.insert(image.sheet).second) {
    spriteFrames().addSheet(image.sheet);
  }
  return image;
}

}  // namespace stage
