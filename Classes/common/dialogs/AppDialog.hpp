#pragma once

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

protected:
  // Has the dialog appear in the middle of the window, with all else dimmed. For `init`.
  void addBackdrop();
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

}  // namespace morvantelisk
