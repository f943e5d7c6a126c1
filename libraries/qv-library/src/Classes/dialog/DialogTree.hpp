#pragma once

#include <list>
#include <memory>
#include <vector>

#include "libraries/qv-library/src/Classes/dialog/Dialog.hpp"
#include "platform/stage/scene/Scene.hpp"

namespace qv {
class ScopeGuard;
}

namespace qv::dialog {

// Keeps a dialog and its container alive.
struct Guard {
  explicit Guard(Dialog* dialog) : dialog(dialog), container(dialog->getContainer()) {}

  stage::Ptr<Dialog> dialog;
  stage::Ptr<stage::Node> container;
};

enum class CommandType { Push, Pop };

struct Command {
  CommandType type;
  unsigned level;
  Guard guard;
};

// The open dialogs of one scene, and the pushes and pops that wait their turn. One runs at a time,
// and only while the scene is on the stage; one that cannot run yet holds up none behind it.
class DialogTree : public std::enable_shared_from_this<DialogTree> {
public:
  // The scene is not owned, and outlives the tree.
  explicit DialogTree(stage::Scene& scene) : scene_(scene) {}

  // Neither does anything for a dialog that is already headed that way.
  void pushDialog(Dialog* dialog, unsigned level = Dialog::TopLevel);
  void popDialog(Dialog* dialog);
  // There must be an open dialog.
  void popDialog() { popDialog(getTopDialog()); }

  // Runs the first command that can run, if any; true if one did.
  bool processCommandQueue();

  // Level 1 is the lowest. Null when none is open; throws `std::out_of_range` for a level that is
  // not taken.
  Dialog* getDialog(unsigned level) const;
  Dialog* getTopDialog() const { return getDialog(Dialog::TopLevel); }
  unsigned getLevel() const { return static_cast<unsigned>(stack_.size()); }
  // What the next dialog will cover: the top one's container, or the scene.
  stage::Node& getRunningNode() const;

  // While a dialog is coming or going.
  bool isLocked() const { return locked_ != nullptr; }

  // Forgets every dialog, open or waiting, and leaves their nodes as they are.
  void reset();

private:
  bool isHeadedFor(CommandType type, const Dialog* dialog) const;
  bool pushCommand(Command command);
  bool canProcess(const Command& command) const;
  void pushDialogImmediately(Dialog* dialog);
  void popDialogImmediately(Dialog* dialog);
  std::shared_ptr<ScopeGuard> lock(Dialog* dialog, CommandType transition);
  void unlock() { locked_ = nullptr; }

  stage::Scene& scene_;
  const Dialog* locked_ = nullptr;
  CommandType transition_ = CommandType::Push;
  std::list<Command> queue_;
  std::vector<Guard> stack_;
};

}  // namespace qv::dialog
