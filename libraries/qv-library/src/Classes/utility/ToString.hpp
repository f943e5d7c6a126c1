#pragma once

#include <sstream>
#include <string>

namespace qv {

// The pieces, streamed one after the other: `toString("level", 3, "Button")`.
template <class... Pieces>
std::string toString(const Pieces&... pieces) {
  std::ostringstream text;
  ((text << pieces), ...);
  return text.str();
}

}  // namespace qv
