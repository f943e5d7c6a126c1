#include "Classes/common/dialogs/MoreGamesDialog.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/widgets/MoreGamesNode.hpp"

namespace morvantelisk {

MoreGamesDialog* MoreGamesDialog::openNode() {
  return qv::readLayout<MoreGamesDialog>(
      "common/MoreGamesDialog",
      commonLoaders()
          .add("MoreGamesNode", AppNodeLoader<MoreGamesNode>::loader())
          .add("MoreGamesDialog", AppNodeLoader<MoreGamesDialog>::loader()));
}

bool MoreGamesDialog::init() {
  if (!ClosableDialog::init()) return false;
  fitFactor = 0.8f;
  addBackdrop();
  return true;
}

}  // namespace morvantelisk
