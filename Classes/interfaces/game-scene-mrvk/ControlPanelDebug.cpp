// The developers' controls: pausing, stepping through the history, and changing seats and speed.
#include <array>

#include "Classes/interfaces/debug-scene/EditorDialog.hpp"
#include "Classes/interfaces/game-scene-mrvk/ControlPanel_MRVK.hpp"
#include "app/services/ServiceLocator.hpp"
#include "engine/thirteen/ThirteenController.hpp"

namespace morvantelisk {
namespace {

// The index is the number in the button's callback name: onSpeed1ButtonPressed sets 0.25.
constexpr std::array SpeedMultipliers{0.025f, 0.25f, 0.5f, 1.0f};

}  // namespace

void ControlPanel_MRVK::declareBindings(qv::LayoutBindings& bind) {
  bind.member("panel", panel_);
  bind.member("subpanel", subpanel_);
  bind.member("bindButton", bindButton_);
  bind.member("editButton", editButton_);
  bind.member("debugButton", debugButton_);
  bind.member("undoButton", undoButton_);
  bind.member("controlButton", controlButton_);
  bind.member("redoButton", redoButton_);
  bind.member("stepButton", stepButton_);
  bind.member("speedButton", speedButton_);
  bind.member("displayButton", displayButton_);
  bind.member("emoButton", emoButton_);

  // Wraps a handler so that the panel is brought up to date after each press, whatever the handler
  // changed. The inner lambda copies the handler and its arguments, because it is called long
  // after this function's locals are gone.
  const auto click = [&](const std::string& name, auto handler, auto... arguments) {
    bind.click(name, [=, this] {
      playClick();
      (this->*handler)(arguments...);
      updateButtonState();
    });
  };
  click("onBindButtonPressed", &ControlPanel_MRVK::onBindButtonPressed);
  click("onEditButtonPressed", &ControlPanel_MRVK::onEditButtonPressed);
  click("onDebugButtonPressed", &ControlPanel_MRVK::onDebugButtonPressed);
  click("onControlButtonPressed", &ControlPanel_MRVK::onControlButtonPressed);
  click("onUndoButtonPressed", &ControlPanel_MRVK::onUndoButtonPressed);
  click("onRedoButtonPressed", &ControlPanel_MRVK::onRedoButtonPressed);
  click("onStepButtonPressed", &ControlPanel_MRVK::step);
  click("onDisplayButtonPressed", &ControlPanel_MRVK::onDisplayButtonPressed);
  for (unsigned speed = 0; speed < SpeedMultipliers.size(); ++speed) {
    click("onSpeed" + std::to_string(speed) + "ButtonPressed",
          &ControlPanel_MRVK::onSpeedButtonPressed, speed);
  }
  bind.click("onEmoButtonPressed", [] {});
}

void ControlPanel_MRVK::onNodeLoaded() {
  panel_->setVisible(false);
  subpanel_->setVisible(false);
}

// Needs the layout's members bound and seat 0 added, since getBottomPlayer() takes the front of
// players_. onEnter already gets here through resetConfig, so the wiring has to come before the
// panel enters the scene.
void ControlPanel_MRVK::updateButtonState() {
  const bool paused = controller().isPaused();
  bindButton_->setEnabled(paused);
  editButton_->setEnabled(paused);
  undoButton_->setEnabled(paused && controller().canUndo());
  redoButton_->setEnabled(paused && controller().canRedo());
  stepButton_->setEnabled(paused && controller().canStep());
  controlButton_->setTitleText(paused ? "Resume" : "Pause");
  // A registered seat 0 is in the computer's hands, so the button offers to bind the user to it;
  // otherwise the user holds it and can be unbound.
  bindButton_->setTitleText(getBottomPlayer()->isRegistered() ? "Bind" : "Unbind");
  displayButton_->setTitleText(subpanel_->isVisible() ? "Hide" : "Show");
}

void ControlPanel_MRVK::resetConfig() {
  autoBind_ = true;
  updateButtonState();
}

// Waiting moves and results are delivered first, so that they are saved and paid before the
// history moves. settle drops the waiting turns, and the refresh then announces the state arrived
// at.
void ControlPanel_MRVK::undo() {
  EventPump::settle();
  controller().undo();
  controller().refresh();
}

void ControlPanel_MRVK::redo() {
  EventPump::settle();
  controller().redo();
  controller().refresh();
}

void ControlPanel_MRVK::step() { controller().step(); }

void ControlPanel_MRVK::onBindButtonPressed() {
  EventPump::settle();
  // The choice outlasts this press: seatUser reads autoBind_ after the next deal or load, until
  // resetConfig turns it on again.
  autoBind_ = getBottomPlayer()->isRegistered();
  autoBind_ ? bind(getBottomPlayer(), true) : unbind(getBottomPlayer(), true);
}

void ControlPanel_MRVK::onEditButtonPressed() {
  EventPump::settle();
  EditorDialog* editor = EditorDialog::openNode();
  // Without an editor the game simply stays as it was, though the queue has been settled.
  if (!editor) return;
  editor->setState(currentState());
  // The views are refreshed when the editor hides, as the state may have been edited by then.
  editor->addDialogDidHideCallback([](qv::dialog::Dialog*) { controller().refresh(); }, 0);
  editor->show();
}

void ControlPanel_MRVK::onDebugButtonPressed() {
  // The title itself is the switch's memory, so the layout's text must match this string exactly.
  // Only registered players are switched; the others keep the setting they have.
  const bool enable = debugButton_->getTitleText() == "Enable debug";
  for (CardPlayer_MRVK* player : players_) {
    if (player->isRegistered()) player->setDebugEnabled(enable);
  }
  debugButton_->setTitleText(enable ? "Disable debug" : "Enable debug");
}

void ControlPanel_MRVK::onControlButtonPressed() {
  controller().isPaused() ? controller().resume() : controller().pause();
}

// undo() does not save, so the button does, and a later load finds the position stepped back to.
void ControlPanel_MRVK::onUndoButtonPressed() {
  undo();
  save();
}

void ControlPanel_MRVK::onRedoButtonPressed() {
  redo();
  save();
}

void ControlPanel_MRVK::onDisplayButtonPressed() { subpanel_->setVisible(!subpanel_->isVisible()); }

void ControlPanel_MRVK::onSpeedButtonPressed(unsigned speed) {
  // The fixed key makes each press replace the last: 0.25 and then 0.5 leaves 0.5, not 0.125. The
  // remainder keeps the index inside the array.
  setSpeedMultiplier("control_panel", SpeedMultipliers[speed % SpeedMultipliers.size()]);
}

}  // namespace morvantelisk
