#pragma once

#include "Classes/common/dialogs/AppDialog.hpp"
#include "Classes/components/DataIds.hpp"

namespace morvantelisk {

// Asks for a rating, dropping in from above. Closing it gives no answer, so it may come again.
class AppRateDialog : public ClosableDialog {
public:
  static AppRateDialog* openNode();
  static AppRateDialog* create() { return stage::make<AppRateDialog>(); }

  bool init() override;
  void onEnter() override;

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void dropIn();
  void onRateButtonPressed() { answer(AppRate::Rated); }
  void onRemindButtonPressed() { answer(AppRate::RemindLater); }
  void onDeclineButtonPressed() { answer(AppRate::Declined); }
  void answer(AppRate rate);

  stage::Widget* rateButton_ = nullptr;
};

}  // namespace morvantelisk
