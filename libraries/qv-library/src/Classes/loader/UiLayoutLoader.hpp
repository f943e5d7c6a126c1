#pragma once

#include "libraries/qv-library/src/Classes/loader/UiWidgetLoader.hpp"

namespace qv {

// The loader of layout widgets, which it gives a solid background.
class UiLayoutLoader : public UiWidgetLoader {
public:
  static UiLayoutLoader* loader() { return stage::make<UiLayoutLoader>(); }

  stage::Node* createNode(stage::Node* parent, stage::LayoutReader& reader) override;
  bool applyProperty(stage::Node& node, const stage::Property& property,
                     stage::LayoutReader& reader) override;
};

}  // namespace qv
