#pragma once

#include <memory>

#include "libraries/qv-library/src/Classes/data/DataHandler.hpp"
#include "platform/stage/render/Sprite.hpp"

namespace morvantelisk {

// How a picture of another shape fills the window: stretched, or cut off at two edges.
enum class ResolutionPolicy { ExactFit = 0, NoBorder = 1 };

// Scales `node` so that its box fills the window.
void scaleToWindow(stage::Node& node, ResolutionPolicy policy = ResolutionPolicy::NoBorder);

// The table top that the player has chosen, filling the window. It changes as the choice does.
class BackgroundSprite : public stage::Sprite {
public:
  static BackgroundSprite* create(ResolutionPolicy policy) {
    return stage::make<BackgroundSprite>(policy);
  }
  explicit BackgroundSprite(ResolutionPolicy policy) : policy_(policy) {}

  bool init() override;

  void updateSprite();
  void updateSprite(unsigned index);

private:
  ResolutionPolicy policy_;
  std::unique_ptr<qv::DataHandler> choiceObserver_;
};

}  // namespace morvantelisk
