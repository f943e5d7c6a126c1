/*
 * Reads a layout file into a node, and for a scene tags that root before wrapping it. A layout
 * that gives no root stops there, before anything is dereferenced.
 */
#include "Classes/common/LayoutUtils.hpp"

#include "platform/stage/core/Shared.hpp"
#include "platform/stage/layout/LayoutReader.hpp"

namespace morvantelisk {

LayoutUtils& LayoutUtils::getInstance() { return stage::shared<LayoutUtils>(); }

stage::Node* LayoutUtils::openNode(const std::string& file) const {
  return stage::LayoutReader().read(file);
}

stage::Scene* LayoutUtils::openScene(const std::string& file) const {
  stage::Node* root = openNode(file);
  if (!root) return nullptr;
  root->setTag(RootTag);
  return stage::Scene::around(root);
}

}  // namespace morvantelisk
