#pragma once

#include "platform/stage/scene/Director.hpp"
#include "platform/stage/scene/Scene.hpp"

namespace morvantelisk {

// Goes through black to a scene of `screen`. Null, a layout that could not be read, changes
// nothing.
inline void fadeToScreen(stage::Node* screen) {
  constexpr stage::Fade HalfASecond{.seconds = 0.5f};
  if (screen) stage::director().replaceScene(stage::Scene::around(screen), HalfASecond);
}

}  // namespace morvantelisk
