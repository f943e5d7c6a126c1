#pragma once

#include "Classes/common/dialogs/AppDialog.hpp"

namespace stage {
class Sprite;
class Text;
}  // namespace stage

namespace qv::detail {
class ButtonEx;
}

namespace morvantelisk {

class MultilingualLabel;

// Hands out chips once a day, more with each claim up to a ceiling. Until a day has passed since
// the last claim, it counts down in place of the amount.
class DailyRewardDialog : public ClosableDialog {
public:
  static DailyRewardDialog* openNode();
  static DailyRewardDialog* create() { return stage::make<DailyRewardDialog>(); }

  bool init() override;
  void onNodeLoaded() override;
  void onEnter() override;

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void updateCountDown();
  void offerReward();
  void runAnimation();
  void onRecieveButtonPressed();

  MultilingualLabel* txtDayReward_ = nullptr;
  stage::Text* txtMoneyReward_ = nullptr;
  stage::Sprite* roundLight_ = nullptr;
  stage::Widget* widgetMoney_ = nullptr;
  qv::detail::ButtonEx* btnReceive_ = nullptr;
  long long rewardMoney_ = 0;
  long long elapsedSeconds_ = 0;  // since the last claim
};

}  // namespace morvantelisk
