#pragma once

#include "libraries/qv-library/src/Classes/loader/UiButtonLoader.hpp"

namespace qv {

// The loader of the extended button.
class ButtonLoader : public UiButtonLoader {
public:
  stage::Node* createNode(stage::Node* parent, stage::LayoutReader& reader) override;
  bool applyProperty(stage::Node& node, const stage::Property& property,
                     stage::LayoutReader& reader) override;
};

}  // namespace qv
