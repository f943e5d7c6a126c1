/*
 * Draws a node through `Renderer::drawClipped`, with one callback for the stencil and one for the
 * node's usual visit.
 */
#include "platform/stage/render/ClippingNode.hpp"

#include "platform/stage/render/Renderer.hpp"

namespace stage {

void ClippingNode::visit(Renderer& renderer, const DrawState& parent) {
  if (!stencil_ || !isVisible()) return Node::visit(renderer, parent);
  renderer.drawClipped([&] { stencil_->visit(renderer, {drawStateUnder(parent).toWorld}); },
                       [&] { Node::visit(renderer, parent); });
}

}  // namespace stage
