/*
 * Walks a node's subtree to run an operation or to measure it, and tells whether a node can be
 * seen.
 */
#include "libraries/qv-library/src/Classes/utility/NodeUtils.hpp"

namespace qv {

void doRecursively(stage::Node& root, const std::function<void(stage::Node&)>& operation) {
  for (const auto& child : root.getChildren()) doRecursively(*child, operation);
  operation(root);
}

stage::Rect getCascadeContentSize(const stage::Node& node, unsigned depth) {
  stage::Rect box{{}, node.getContentSize()};
  if (depth == 0) return box;
  for (const auto& child : node.getChildren()) {
    // A child's box is in its own space and must be brought into the parent's before the union.
    // Depth 1 takes in the children, but not theirs.
    box = box.unitedWith(
        child->getNodeToParentTransform().apply(getCascadeContentSize(*child, depth - 1)));
  }
  return box;
}

bool isActuallyVisible(const stage::Node* node) {
  return node && node->isRunning() && node->isVisibleInTree();
}

}  // namespace qv
