#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/stage/actions/Action.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace qv::dialog {

class DialogTree;

// A modal window. Shown, it goes on top of its scene's dialogs and all below it is paused; a touch
// outside its box is its own, and closes it.
//
// It is shown inside a container, its parent, which is as large as the window. Showing and hiding
// are queued and each takes at least a frame; from `hide` on, the dialog takes no input.
class Dialog : public stage::Widget {
public:
  using Callback = std::function<void(Dialog*)>;

  // As a level: on top of whatever is open.
  static constexpr unsigned TopLevel = 123456;
  static constexpr int ContainerLocalZOrder = 123456;

  bool init() override;

  // At a level other than `TopLevel` it waits until the level below is the highest.
  virtual void show(unsigned level = TopLevel);
  // Waits until the dialog is the top one. Does nothing if it is not being shown.
  virtual void hide();

  stage::Node* getContainer() const { return getParent(); }
  // The level that was asked for; once it is open, its depth, from 1.
  unsigned getDialogLevel() const { return level_; }

  // From the end of its entrance to the start of its exit.
  bool isActive() const { return active_; }
  virtual void setActive(bool active) { active_ = active; }

  // True outside the box.
  bool hitTest(stage::Vec2 world) const override { return !Widget::hitTest(world); }

  // Callbacks run by ascending priority, and then in the order added. These calls chain.
  Dialog* addDialogWillShowCallback(Callback callback, int priority = 0);
  Dialog* addDialogDidShowCallback(Callback callback, int priority = 0);
  Dialog* addDialogWillHideCallback(Callback callback, int priority = 0);
  Dialog* addDialogDidHideCallback(Callback callback, int priority = 0);

  // Actions on the dialog, one after the other, as its entrance and its exit.
  Dialog* addShowingTransition(stage::Action* transition);
  Dialog* addHidingTransition(stage::Action* transition);

protected:
  virtual void onClickedOutside();

  virtual void onDialogWillShow() { invokeCallbacks(willShow_); }
  virtual void onDialogDidShow() { invokeCallbacks(didShow_); }
  virtual void onDialogWillHide() { invokeCallbacks(willHide_); }
  virtual void onDialogDidHide() { invokeCallbacks(didHide_); }

  // `show` scales the box to `fitFactor` of the window, and then by `customFitFactor` if that is
  // above 0. A box too large for a factor to reach is left as it is.
  bool fitToWindow = true;
  float fitFactor = 0.68f;
  float customFitFactor = 0;

private:
  friend class DialogManager;
  friend class DialogTree;

  using Callbacks = std::vector<std::pair<int, Callback>>;
  using Transitions = std::vector<stage::Ptr<stage::Action>>;

  Dialog* addCallback(Callbacks& list, Callback callback, int priority);
  void invokeCallbacks(Callbacks list);
  void fit();
  void setTakesInput(bool takes);
  void runTransitions(const Transitions& transitions, std::function<void()> then);

  std::weak_ptr<DialogTree> tree_;  // where it was last shown
  unsigned level_ = 0;
  bool active_ = false;
  stage::Ptr<stage::Node> runner_;
  stage::Ptr<stage::Node> shield_;
  stage::Subscription shieldFromTouches_;
  stage::Subscription shieldFromKeys_;
  Transitions showingTransitions_;
  Transitions hidingTransitions_;
  Callbacks willShow_;
  Callbacks didShow_;
  Callbacks willHide_;
  Callbacks didHide_;
};

}  // namespace qv::dialog
