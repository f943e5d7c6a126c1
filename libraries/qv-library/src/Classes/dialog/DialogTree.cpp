#include "libraries/qv-library/src/Classes/dialog/DialogTree.hpp"

#include <algorithm>

#include "libraries/qv-library/src/Classes/dialog/DialogComponent.hpp"
#include "libraries/qv-library/src/Classes/utility/NodeUtils.hpp"
#include "libraries/qv-library/src/Classes/utility/ScopeGuard.hpp"

namespace qv::dialog {
namespace {

using stage::Node;

void setCovered(Node& root, Dialog* dialog, bool covered) {
  doRecursively(root, [&](Node& node) {
    const auto* component =
        dynamic_cast<DialogComponent*>(node.getComponent(DialogComponent::DefaultName));
    if (component) return covered ? component->pause(dialog) : component->resume(dialog);
    covered ? node.pause() : node.resume();
  });
}

}  // namespace

void DialogTree::pushDialog(Dialog* dialog, unsigned level) {
  dialog->tree_ = weak_from_this();
  if (pushCommand({CommandType::Push, level, Guard(dialog)})) processCommandQueue();
}

void DialogTree::popDialog(Dialog* dialog) {
  if (!pushCommand({CommandType::Pop, dialog->getDialogLevel(), Guard(dialog)})) return;
  dialog->setTakesInput(false);
  processCommandQueue();
}

// The last word on a dialog is that of its latest command: queued, under way, or done.
bool DialogTree::isHeadedFor(CommandType type, const Dialog* dialog) const {
  // Not `std::views::reverse`, which clang 14 cannot apply to a list.
  for (auto command = queue_.rbegin(); command != queue_.rend(); ++command) {
    if (command->guard.dialog == dialog) return command->type == type;
  }
  if (locked_ == dialog) return transition_ == type;
  const bool open = std::ranges::any_of(stack_, [&](const Guard& g) { return g.dialog == dialog; });
  return open == (type == CommandType::Push);
}

bool DialogTree::pushCommand(Command command) {
  if (isHeadedFor(command.type, command.guard.dialog)) return false;
  queue_.push_back(std::move(command));
  return true;
}

bool DialogTree::canProcess(const Command& command) const {
  const Dialog* dialog = command.guard.dialog;
  // A dialog's own commands keep their order.
  const auto isOwn = [&](const Command& other) { return other.guard.dialog == dialog; };
  if (&*std::ranges::find_if(queue_, isOwn) != &command) return false;
  if (command.type == CommandType::Pop) return dialog == getTopDialog();
  return command.level == Dialog::TopLevel || command.level == getLevel() + 1;
}

bool DialogTree::processCommandQueue() {
  // A scene is paused until it has entered, and a dialog opened before that would not hold it.
  const bool onStage = scene_.isRunning() && !(stack_.empty() && scene_.isPaused());
  if (isLocked() || !onStage) return false;
  const auto next = std::ranges::find_if(queue_, [this](const auto& c) { return canProcess(c); });
  if (next == queue_.end()) return false;
  const Command command = std::move(*next);
  queue_.erase(next);
  Dialog* dialog = command.guard.dialog;
  command.type == CommandType::Push ? pushDialogImmediately(dialog) : popDialogImmediately(dialog);
  return true;
}

// The guard unlocks even if the transition is thrown away, and may outlive the tree.
std::shared_ptr<ScopeGuard> DialogTree::lock(Dialog* dialog, CommandType transition) {
  locked_ = dialog;
  transition_ = transition;
  return std::make_shared<ScopeGuard>([self = weak_from_this(), dialog] {
    const auto tree = self.lock();
    if (!tree || tree->locked_ != dialog) return;
    tree->unlock();
    tree->processCommandQueue();
  });
}

void DialogTree::pushDialogImmediately(Dialog* dialog) {
  const auto unlocker = lock(dialog, CommandType::Push);
  dialog->setTakesInput(isHeadedFor(CommandType::Push, dialog));
  dialog->onDialogWillShow();

  Node& covered = getRunningNode();
  setCovered(covered, dialog, true);
  stack_.emplace_back(dialog);
  dialog->level_ = getLevel();
  covered.addChild(dialog->getContainer(), Dialog::ContainerLocalZOrder);

  dialog->runTransitions(dialog->showingTransitions_, [dialog, unlocker] {
    dialog->onDialogDidShow();
    dialog->setActive(true);
    unlocker->invoke();
  });
}

void DialogTree::popDialogImmediately(Dialog* dialog) {
  dialog->setActive(false);
  const auto unlocker = lock(dialog, CommandType::Pop);
  dialog->onDialogWillHide();

  dialog->runTransitions(dialog->hidingTransitions_, [self = weak_from_this(), dialog, unlocker] {
    const auto tree = self.lock();
    if (!tree || tree->getTopDialog() != dialog) return;
    const Guard guard = std::move(tree->stack_.back());
    tree->stack_.pop_back();
    guard.container->removeFromParent();
    setCovered(tree->getRunningNode(), dialog, false);
    dialog->onDialogDidHide();
    unlocker->invoke();
  });
}

Dialog* DialogTree::getDialog(unsigned level) const {
  if (stack_.empty()) return nullptr;
  return (level == Dialog::TopLevel ? stack_.back() : stack_.at(level - 1)).dialog;
}

Node& DialogTree::getRunningNode() const {
  return stack_.empty() ? scene_ : *stack_.back().container;
}

void DialogTree::reset() {
  queue_.clear();
  stack_.clear();
  unlock();
}

}  // namespace qv::dialog
