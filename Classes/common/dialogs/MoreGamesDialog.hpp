#pragma once

#include "Classes/common/dialogs/AppDialog.hpp"

namespace morvantelisk {

// A frame round the list of our games, which is a `MoreGamesNode`.
class MoreGamesDialog : public ClosableDialog {
public:
  static MoreGamesDialog* openNode();
  static MoreGamesDialog* create() { return stage::make<MoreGamesDialog>(); }

  bool init() override;
};

}  // namespace morvantelisk
