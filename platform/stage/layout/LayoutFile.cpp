/*
 * Reads an XML layout into a tree of `LayoutElement` that owns all its strings, so the XML
 * document can go once `convert` is done. `Source` keeps the file's text beside its name in order
 * to turn byte offsets into line numbers, for elements and parse errors alike.
 */
#include "platform/stage/layout/LayoutFile.hpp"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/stage/io/FileUtils.hpp"

namespace stage {
namespace {

struct Source {
  std::string file;
  std::string text;

  std::string originOf(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return file + ":" + std::to_string(1 + std::count(text.begin(), end, '\n'));
  }
};

LayoutElement convert(pugi::xml_node node, const Source& source) {
  LayoutElement element{.className = node.name(), .origin = source.originOf(node.offset_debug())};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    // A property carries the origin of its element, so one written on a later line is still
    // reported at the tag.
    element.properties.push_back({attribute.name(), attribute.value(), element.origin});
  }
  for (const pugi::xml_node child : node.children()) {
    // The default parse options already drop comments and white space between elements, so what
    // gets here is real text or CDATA.
    if (child.type() != pugi::node_element) throw LayoutError(element.origin + ": stray text");
    element.children.push_back(convert(child, source));
  }
  return element;
}

}  // namespace

const Property* LayoutElement::find(std::string_view name) const {
  const auto found = std::ranges::find(properties, name, &Property::name);
  return found == properties.end() ? nullptr : &*found;
}

LayoutElement parseLayoutFile(const std::string& name) {
  const Source source{name + ".xml", files().read(name + ".xml")};
  if (source.text.empty()) throw LayoutError(source.file + ": cannot be read");
  pugi::xml_document document;
  const auto result = document.load_buffer(source.text.data(), source.text.size());
  if (!result) throw LayoutError(source.originOf(result.offset) + ": " + result.description());
  return convert(document.document_element(), source);
}

}  // namespace stage
