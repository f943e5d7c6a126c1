#pragma once

#include <string>

#include "libraries/qv-library/src/Classes/loader/UiWidgetCallback.hpp"
#include "platform/stage/layout/LayoutReader.hpp"

namespace qv {

// Fresh loaders of the stage's classes, and of "Widget", "Layout", "Text", "Button", "ButtonEx" and
// "UIScrollView".
stage::LoaderLibrary standardLoaders();

// The root of the layout `name`; null if the layout is broken or its root is no `T`.
template <class T>
T* readLayout(const std::string& name, stage::LoaderLibrary loaders) {
  auto* root = dynamic_cast<T*>(stage::LayoutReader(std::move(loaders)).read(name));
  // A handler left waiting by a read that gave nothing belongs to a node that is gone.
  if (!root) detail::UiWidgetCallback::getInstance().setActiveClickCallback(nullptr);
  return root;
}

}  // namespace qv
