/*
 * Makes scenes that take the window's size at init and can be wrapped around one node.
 */
#include "platform/stage/scene/Scene.hpp"

#include "platform/stage/scene/Director.hpp"

namespace stage {

Scene* Scene::around(Node* content) {
  auto* scene = make<Scene>();
  scene->addChild(content);
  return scene;
}

bool Scene::init() {
  setContentSize(windowSize());
  return true;
}

}  // namespace stage
