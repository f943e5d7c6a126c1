#pragma once

#include "Classes/common/dialogs/AppDialog.hpp"

namespace morvantelisk {

// Asks whether to leave the game.
class ExitDialog : public ClosableDialog {
public:
  static ExitDialog* openNode();
  static ExitDialog* create() { return stage::make<ExitDialog>(); }

  bool init() override;
  void onEnter() override;

  // Grows the open dialog around a native ad, and asks for that ad. The game shows none.
  void resize();

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void onYesButtonPressed();
  // What the layout reserves, within the sizes that native ads come in.
  stage::Size calculateAdsSpace() const;
  void resizeAdsSpace(stage::Size size);

  stage::Node* backgroundSprite_ = nullptr;
  stage::Node* adsSpace_ = nullptr;
  stage::Node* reservedForAds_ = nullptr;
};

}  // namespace morvantelisk
