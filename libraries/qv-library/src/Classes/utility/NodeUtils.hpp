#pragma once

#include <functional>

#include "platform/stage/scene/Node.hpp"

namespace qv {

// Calls `operation`, which may be a member function, on each node of the subtree, children before
// their parent. Protected children are left out.
void doRecursively(stage::Node& root, const std::function<void(stage::Node&)>& operation);

inline void pauseAll(stage::Node& root) { doRecursively(root, &stage::Node::pause); }
inline void resumeAll(stage::Node& root) { doRecursively(root, &stage::Node::resume); }

// The node's box united with those of its descendants down to `depth`, in the node's own space.
stage::Rect getCascadeContentSize(const stage::Node& node, unsigned depth);

// On the stage, and not hidden by itself or an ancestor.
bool isActuallyVisible(const stage::Node* node);

}  // namespace qv
