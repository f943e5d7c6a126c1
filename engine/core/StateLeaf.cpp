#include "engine/core/StateLeaf.hpp"

namespace engine_mrvk::core::detail {

StateLeafBase::~StateLeafBase() {
  // Left to itself each leaf would destroy the next from its destructor, and a long evening's
  // history is deeper than the stack.
  while (child_.use_count() == 1) child_ = std::move(child_->child_);
}

void StateLeafBase::setChild(std::shared_ptr<StateLeafBase> child) {
  child->parent_ = weak_from_this();
  child_ = std::move(child);
}

}  // namespace engine_mrvk::core::detail
