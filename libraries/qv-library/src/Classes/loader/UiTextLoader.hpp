#pragma once

#include "libraries/qv-library/src/Classes/loader/UiWidgetLoader.hpp"
#include "platform/stage/render/TextStyle.hpp"

namespace qv {

// The loader of texts. It gathers the properties of a shadow and gives the text that shadow at
// "shadowBlurRadius", if it is enabled by then; an outline likewise at "outlineSize".
class UiTextLoader : public UiWidgetLoader {
public:
  static UiTextLoader* loader() { return stage::make<UiTextLoader>(); }

  stage::Node* createNode(stage::Node* parent, stage::LayoutReader& reader) override;
  bool applyProperty(stage::Node& node, const stage::Property& property,
                     stage::LayoutReader& reader) override;

private:
  bool shadowEnabled_ = false;
  stage::TextShadow shadow_{stage::colors::Clear, {}};
  bool outlineEnabled_ = false;
  stage::TextOutline outline_{stage::colors::Clear};
};

}  // namespace qv
