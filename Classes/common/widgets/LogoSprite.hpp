#pragma once

#include <string>

#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace morvantelisk {

// The game's logo, with a glint that crosses its letters every six seconds.
class LogoSprite : public stage::Widget, public qv::LayoutOwner {
public:
  static LogoSprite* openNode(const std::string& file);
  static LogoSprite* create() { return stage::make<LogoSprite>(); }

  void onEnter() override;

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  static void addLightShiningEffect(stage::Sprite& lettering);

  stage::Sprite* background_ = nullptr;  // the lettering
  stage::Sprite* topSprite_ = nullptr;
  stage::Sprite* botSprite_ = nullptr;
};

}  // namespace morvantelisk
