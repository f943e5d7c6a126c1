/*
 * Keeps a stack of the functions that destroy shared objects, and empties it from the top.
 */
#include "platform/stage/core/Shared.hpp"

#include <utility>
#include <vector>

namespace stage {
namespace {

std::vector<std::function<void()>>& destructors() {
  static std::vector<std::function<void()>> all;
  return all;
}

}  // namespace

void detail::destroyAtShutdown(std::function<void()> destroy) {
  destructors().push_back(std::move(destroy));
}

void destroySharedObjects() {
  while (!destructors().empty()) {
    const auto destroy = std::move(destructors().back());
    // Popped before the call, since a destructor that makes another shared object pushes onto this
    // same vector.
    destructors().pop_back();
    destroy();
  }
}

}  // namespace stage
