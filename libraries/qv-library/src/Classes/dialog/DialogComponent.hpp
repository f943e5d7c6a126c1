#pragma once

#include <functional>

#include "platform/stage/scene/Component.hpp"

namespace qv::dialog {

class Dialog;

// Keeps its node running under a dialog. In place of the pause and the resumption, it is told of
// the dialog that comes or goes. The node's children are paused as any others.
class DialogComponent : public stage::Component {
public:
  using Callback = std::function<void(Dialog*)>;

  static constexpr const char* DefaultName = "___qv_library_dialog_component_";

  static DialogComponent* create() { return stage::make<DialogComponent>(); }
  DialogComponent() { setName(DefaultName); }

  DialogComponent* setPauseCallback(Callback callback) {
    onPause_ = std::move(callback);
    return this;
  }
  DialogComponent* setResumeCallback(Callback callback) {
    onResume_ = std::move(callback);
    return this;
  }

  void pause(Dialog* dialog) const {
    if (onPause_) onPause_(dialog);
  }
  void resume(Dialog* dialog) const {
    if (onResume_) onResume_(dialog);
  }

private:
  Callback onPause_;
  Callback onResume_;
};

}  // namespace qv::dialog
