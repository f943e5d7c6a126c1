#pragma once

#include <functional>

#include "libraries/qv-library/src/Classes/dialog/Dialog.hpp"
#include "libraries/qv-library/src/Classes/input/BackButtonListener.hpp"
#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"

namespace morvantelisk {

// What the game's dialogs have in common.
//
// `show` scales a dialog until its box takes a set share of the window. A layout therefore gives
// the box the size at which that scale is 1, and draws a child named "panel" as large as it likes:
// "outside" is then outside that panel.
class AppDialog : public qv::dialog::Dialog, public qv::LayoutOwner {
public:
  bool hitTest(stage::Vec2 world) const override;

  // Whether what lies below stays in view around the dialog, dimmed.
  bool dimsWhatIsBelow() const { return dims_; }

protected:
  // Has the dialog appear in the middle of the window, with all else dimmed. For `init`.
  void addBackdrop();

private:
  bool dims_ = false;
};

// A dialog that Back closes. A close button binds the same handler.
class ClosableDialog : public AppDialog, public qv::BackButtonListener<ClosableDialog> {
public:
  ClosableDialog() : BackButtonListener(this) {}

  void onBackButtonPressed() override;

protected:
  // Binds "onCloseButtonPressed". An override calls this first.
  void declareBindings(qv::LayoutBindings& bind) override;
};

// Hides a part of a scene while a dialog is over it, and shows it again as it was. A dialog opens
// in the middle, over whatever lies there, and a button or a text that peeks out from under its
// panel would read wrongly or look as if it could be pressed. With `under`, only beneath the
// dialogs for which it holds.
void hideUnderDialogs(stage::Node& part,
                      std::function<bool(const qv::dialog::Dialog&)> under = nullptr);

// Whether a dialog leaves what is below it in view, dimmed.
bool dimsWhatIsBelow(const qv::dialog::Dialog& dialog);

}  // namespace morvantelisk
