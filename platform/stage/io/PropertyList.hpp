#pragma once

#include <string>
#include <string_view>

#include "platform/stage/io/Value.hpp"

namespace stage {

// The root dictionary of an XML property list. Empty if the text is empty; empty, with a log entry,
// if it is no such list.
ValueMap parsePropertyList(std::string_view xml);

// The XML property list of `root`. Nulls and maps with integer keys have no form there and are left
// out.
std::string writePropertyList(const ValueMap& root);

}  // namespace stage
