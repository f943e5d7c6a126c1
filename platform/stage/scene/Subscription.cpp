/*
 * Decides whether a subscriber may be called now.
 */
#include "platform/stage/scene/Subscription.hpp"

#include "platform/stage/scene/Node.hpp"

namespace stage {

// hasOwner_ tells an owner that is gone from one that never was.
Subscriber::Subscriber(Node* owner) : owner_(owner), hasOwner_(owner != nullptr) {}

bool Subscriber::isActive() const {
  if (!enabled_ || !hasOwner_) return enabled_;
  const Node* node = owner();
  return node && !node->isPaused();
}

}  // namespace stage
