#pragma once

#include "Classes/common/dialogs/AppDialog.hpp"

namespace morvantelisk {

// A spinner over a dimmed screen. The player cannot close it; whoever shows it hides it.
class WaitingDialog : public AppDialog {
public:
  static WaitingDialog* create() { return stage::make<WaitingDialog>(); }

  bool init() override;
};

}  // namespace morvantelisk
