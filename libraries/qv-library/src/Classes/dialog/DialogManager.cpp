#include "libraries/qv-library/src/Classes/dialog/DialogManager.hpp"

#include "platform/stage/core/Shared.hpp"
#include "platform/stage/scene/Director.hpp"

namespace qv::dialog {

DialogManager& DialogManager::getInstance() { return stage::shared<DialogManager>(); }

DialogManager::DialogManager()
    : update_(stage::scheduler().schedule([this](float) { updateTree(); })) {}

DialogTree& DialogManager::getTree(stage::Scene& scene) {
  Entry& entry = trees_[&scene];
  if (!entry.tree) entry = {&scene, std::make_shared<DialogTree>(scene)};
  return *entry.tree;
}

DialogTree& DialogManager::getCurrentTree() {
  return getTree(*stage::director().getRunningScene());
}

void DialogManager::pushDialog(Dialog* dialog, unsigned level) {
  if (!stage::director().getRunningScene()) return;
  // A kept dialog may still hang in the scene that it was last shown on.
  if (const auto last = dialog->tree_.lock(); last && last.get() != &getCurrentTree()) {
    dialog->getContainer()->removeFromParent();
  }
  getCurrentTree().pushDialog(dialog, level);
}

void DialogManager::popDialog(Dialog* dialog) {
  if (const auto tree = dialog->tree_.lock()) tree->popDialog(dialog);
}

void DialogManager::updateTree() {
  std::erase_if(trees_,
                [](const auto& entry) { return entry.second.scene->getReferenceCount() == 1; });
  // What a scene asked for while it was entering.
  if (const auto found = trees_.find(stage::director().getRunningScene()); found != trees_.end()) {
    found->second.tree->processCommandQueue();
  }
}

}  // namespace qv::dialog
