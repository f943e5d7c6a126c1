#pragma once

#include <string>

#include "platform/stage/scene/Scene.hpp"

namespace morvantelisk {

// Reads layouts that use the stage's own classes alone.
class LayoutUtils {
public:
  static constexpr int RootTag = 255;

  static LayoutUtils& getInstance();

  // Both give null for a broken layout.
  stage::Node* openNode(const std::string& file) const;
  // A new scene around the layout's root, which has `RootTag`.
  stage::Scene* openScene(const std::string& file) const;
};

}  // namespace morvantelisk
