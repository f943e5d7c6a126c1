/*
 * Prints a move as text; the stream operator defers to `dump`, so both spell a move the same way.
 */
#include "engine/thirteen/Action.hpp"

#include "engine/core/Description.hpp"

namespace engine_mrvk::thirteen {

void Action::dump(std::ostream& out) const {
  if (isPass()) {
    out << "PASS";
  } else {
    out << "PLAY: " << cards_;
  }
}

std::ostream& operator<<(std::ostream& out, const Action& action) {
  action.dump(out);
  return out;
}

}  // namespace engine_mrvk::thirteen
