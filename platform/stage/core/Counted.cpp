/*
 * Deletes counted objects at their last release, and keeps the pool that puts that release off.
 */
#include "platform/stage/core/Counted.hpp"

#include <vector>

namespace stage {
namespace {

std::vector<Ptr<const Counted>> autoreleasePool;

}  // namespace

void Counted::release() const {
  if (--count_ > 0) return;
  // Ends every `Weak` before the destructors run, so none hands out a half-destroyed object.
  lifeline_.reset();
  delete this;
}

std::weak_ptr<const void> Counted::lifeline() const {
  if (!lifeline_) lifeline_ = std::make_shared<char>();
  return lifeline_;
}

void autorelease(Ptr<const Counted> object) { autoreleasePool.push_back(std::move(object)); }

// The list is swapped out before it is cleared, so objects added meanwhile land in a fresh one.
void drainAutoreleasePool() {
  // A destructor may make objects of its own.
  while (!autoreleasePool.empty()) std::exchange(autoreleasePool, {}).clear();
}

}  // namespace stage
