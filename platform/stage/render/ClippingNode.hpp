#pragma once

#include "platform/stage/scene/Node.hpp"

namespace stage {

// Shows its children only where its stencil draws. The stencil lies in this node's space but is not
// part of the tree: it is never seen, and does not run.
class ClippingNode : public Node {
public:
  // Without a stencil nothing is clipped.
  explicit ClippingNode(Node* stencil = nullptr) : stencil_(stencil) {}

  void visit(Renderer& renderer, const DrawState& parent) override;

private:
  Ptr<Node> stencil_;
};

}  // namespace stage
