#pragma once

#include <string>

#include "Classes/common/dialogs/AppDialog.hpp"
#include "platform/stage/render/Sprite.hpp"

namespace morvantelisk {

// The picture of a promoted app, and a button that leads to its store page.
class PromoteDialog : public ClosableDialog {
public:
  static PromoteDialog* openNode(std::string link, stage::SpriteFrame picture);
  static PromoteDialog* create() { return stage::make<PromoteDialog>(); }

  bool init() override;

  // The link comes from the feed, so only a web address will open.
  PromoteDialog* setLink(std::string link);
  // Stretches the picture over its whole frame.
  PromoteDialog* setSprite(stage::SpriteFrame picture);

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void onDownloadButtonPressed();

  std::string link_;
  stage::Sprite* promoteImage_ = nullptr;
};

}  // namespace morvantelisk
