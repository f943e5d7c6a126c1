#pragma once

#include "libraries/qv-library/src/Classes/loader/NodeV3Loader.hpp"

namespace qv {

// The loader of widgets. A size or position type of "percent" turns what the widget has at that
// moment into a share of its container.
class UiWidgetLoader : public NodeV3Loader {
public:
  static UiWidgetLoader* loader() { return stage::make<UiWidgetLoader>(); }

  stage::Node* createNode(stage::Node* parent, stage::LayoutReader& reader) override;
  bool applyProperty(stage::Node& node, const stage::Property& property,
                     stage::LayoutReader& reader) override;
};

}  // namespace qv
