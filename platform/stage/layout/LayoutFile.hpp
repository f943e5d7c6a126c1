#pragma once

#include <string>
#include <vector>

#include "platform/stage/layout/Property.hpp"

namespace stage {

// One element of a layout file as it was written.
struct LayoutElement {
  std::string className;
  std::string origin;  // "file:line"
  std::vector<Property> properties;
  std::vector<LayoutElement> children;

  // Null if the element has none of that name.
  const Property* find(std::string_view name) const;
};

// The root of the resource `name` + ".xml". Throws `LayoutError` if it is missing or is not XML.
LayoutElement parseLayoutFile(const std::string& name);

}  // namespace stage
