/*
 * Turns XML property lists into maps of `Value` and back. Reading parses the text into a tree, in
 * which `readDictionary` and `readValue` call each other, counting the depth on the way down.
 * Writing builds such a tree with `writeValue` and prints it. Both sides rest on one order: a
 * `key` element comes first, and the element right after it is its value.
 */
#include "platform/stage/io/PropertyList.hpp"

#include <pugixml.hpp>
#include <sstream>

#include "platform/stage/core/Log.hpp"

namespace stage {
namespace {

// Deeper values read as null, so that no file can exhaust the stack.
constexpr int MaxDepth = 64;

Value readValue(pugi::xml_node node, int depth);

ValueMap readDictionary(pugi::xml_node dictionary, int depth) {
  ValueMap map;
  for (const pugi::xml_node key : dictionary.children("key")) {
    // A key with no sibling, or with another key right after it, maps to null. If a key comes
    // twice, the later value stays.
    map[key.text().get()] = readValue(key.next_sibling(), depth + 1);
  }
  return map;
}

Value readValue(pugi::xml_node node, int depth) {
  if (depth > MaxDepth) return {};
  const std::string_view kind = node.name();
  if (kind == "string") return node.text().get();
  // The string rules of `Value` apply, so 3000000000 reads as 2147483647 and text without a number
  // as 0.
  if (kind == "integer") return Value(node.text().get()).asInt();
  if (kind == "real") return Value(node.text().get()).asDouble();
  if (kind == "true" || kind == "false") return kind == "true";
  if (kind == "dict") return readDictionary(node, depth);
  if (kind != "array") return {};
  ValueVector elements;
  for (const pugi::xml_node element : node) {
    // An array that holds only white space keeps it as a text node, which must not become an
    // element.
    if (element.type() == pugi::node_element) elements.push_back(readValue(element, depth + 1));
  }
  return elements;
}

bool hasForm(const Value& value) {
  return !value.isNull() && value.type() != Value::Type::IntKeyMap;
}

void writeValue(pugi::xml_node parent, const Value& value) {
  using enum Value::Type;
  if (value.isMap()) {
    pugi::xml_node dictionary = parent.append_child("dict");
    for (const auto& [key, entry] : value.asMap()) {
      // Checked before the key is written, since a key without a value would take the next key for
      // its value when read.
      if (!hasForm(entry)) continue;
      dictionary.append_child("key").text() = key.c_str();
      writeValue(dictionary, entry);
    }
  } else if (value.isVector()) {
    const pugi::xml_node array = parent.append_child("array");
    for (const Value& element : value.asVector()) writeValue(array, element);
  } else if (value.type() == Bool) {
    parent.append_child(value.asString().c_str());
  } else if (hasForm(value)) {
    const bool real = value.type() == Float || value.type() == Double;
    const char* kind = value.isString() ? "string" : real ? "real" : "integer";
    parent.append_child(kind).text() = value.asString().c_str();
  }
}

}  // namespace

ValueMap parsePropertyList(std::string_view xml) {
  if (xml.empty()) return {};
  pugi::xml_document document;
  // A string may be nothing but a space.
  const auto parsed = document.load_buffer(xml.data(), xml.size(),
                                           pugi::parse_default | pugi::parse_ws_pcdata_single);
  const pugi::xml_node root = document.child("plist").child("dict");
  // A failed parse can leave part of a tree behind, so finding a root does not prove that the text
  // was whole.
  if (!parsed || !root) {
    log(LogLevel::Warning, "plist", parsed ? "The root is no dictionary" : parsed.description());
    return {};
  }
  return readDictionary(root, 0);
}

std::string writePropertyList(const ValueMap& root) {
  pugi::xml_document document;
  pugi::xml_node list = document.append_child("plist");
  list.append_attribute("version") = "1.0";
  writeValue(list, root);
  std::ostringstream xml;
  document.save(xml, "  ");
  return xml.str();
}

}  // namespace stage
