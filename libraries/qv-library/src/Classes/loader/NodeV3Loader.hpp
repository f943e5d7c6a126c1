#pragma once

#include "platform/stage/layout/NodeLoader.hpp"

namespace qv {

// The loader of plain nodes. Like all the library's loaders it remembers some properties from one
// node to the next, so each layout is read with fresh ones.
class NodeV3Loader : public stage::NodeLoader {
public:
  static NodeV3Loader* loader() { return stage::make<NodeV3Loader>(); }

  bool applyProperty(stage::Node& node, const stage::Property& property,
                     stage::LayoutReader& reader) override;

private:
  bool localZOrderOverridden_ = false;
};

}  // namespace qv
