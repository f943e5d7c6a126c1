#pragma once

#include "platform/stage/scene/Node.hpp"

namespace stage {

// The root of one screen, as large as the window. The director runs one at a time.
class Scene : public Node {
public:
  // A new scene with `content` as its only child.
  static Scene* around(Node* content);

  bool init() override;
};

}  // namespace stage
