#pragma once

#include <string>

#include "platform/stage/layout/LayoutReader.hpp"

namespace qv {

// Fresh loaders of the stage's classes, and of "Widget", "Layout", "Text", "Button", "ButtonEx" and
// "UIScrollView".
stage::LoaderLibrary standardLoaders();

// The root of the layout `name`; null if the layout is broken or its root is no `T`.
template <class T>
T* readLayout(const std::string& name, stage::LoaderLibrary loaders) {
  return dynamic_cast<T*>(stage::LayoutReader(std::move(loaders)).read(name));
}

}  // namespace qv
