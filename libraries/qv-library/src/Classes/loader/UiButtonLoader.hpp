#pragma once

#include "libraries/qv-library/src/Classes/loader/UiWidgetLoader.hpp"

namespace qv {

// The loader of buttons. A state's picture is loaded only if the last "...SpriteFrameEnabled" that
// it read, of whichever state, was true.
class UiButtonLoader : public UiWidgetLoader {
public:
  static UiButtonLoader* loader() { return stage::make<UiButtonLoader>(); }

  stage::Node* createNode(stage::Node* parent, stage::LayoutReader& reader) override;
  bool applyProperty(stage::Node& node, const stage::Property& property,
                     stage::LayoutReader& reader) override;

private:
  bool spriteFrameEnabled_ = false;
};

}  // namespace qv
