#pragma once

#include <map>
#include <memory>

#include "libraries/qv-library/src/Classes/dialog/DialogTree.hpp"

namespace qv::dialog {

// Keeps a tree of dialogs for each scene, until nothing else holds that scene.
//
// A dialog goes to the scene that is running when it is shown. In a fade that is the one that
// leaves, with which it is dropped, until the other has entered.
class DialogManager {
public:
  static DialogManager& getInstance();
  DialogManager();

  DialogTree& getTree(stage::Scene& scene);
  // A scene must be running.
  DialogTree& getCurrentTree();

  // Without a running scene the dialog is not shown.
  void pushDialog(Dialog* dialog, unsigned level = Dialog::TopLevel);
  // From whichever scene it was shown on.
  void popDialog(Dialog* dialog);

  void popDialog() { getCurrentTree().popDialog(); }
  Dialog* getDialog(unsigned level) { return getCurrentTree().getDialog(level); }
  Dialog* getTopDialog() { return getCurrentTree().getTopDialog(); }
  unsigned getTopDialogLevel() { return getCurrentTree().getLevel(); }

private:
  struct Entry {
    stage::Ptr<stage::Scene> scene;
    std::shared_ptr<DialogTree> tree;
  };

  void updateTree();

  std::map<const stage::Scene*, Entry> trees_;
  stage::Subscription update_;
};

}  // namespace qv::dialog
