#pragma once

#include "Classes/common/dialogs/WaitingDialog.hpp"

namespace stage {
class Text;
}

namespace morvantelisk {

// The two ways back for a player who cannot cover the lowest stake: a small bankroll at once, or a
// larger one for a video. Either takes the place of what was left.
class MoneyDialog : public ClosableDialog {
public:
  static MoneyDialog* openNode();
  static MoneyDialog* create() { return stage::make<MoneyDialog>(); }

  bool init() override;
  void onNodeLoaded() override;
  void onEnter() override;
  void onExit() override;

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void onPlayButtonPressed();
  void onWatchAdsButtonPressed();
  void onVideoEnded(bool completed);

  stage::Text* freeLabel_ = nullptr;
  stage::Text* rewardLabel_ = nullptr;
  stage::Ptr<WaitingDialog> waitingDialog_;
  bool chosen_ = false;
};

}  // namespace morvantelisk
