#pragma once

#include "platform/stage/render/View.hpp"
#include "platform/stage/scene/Application.hpp"

namespace morvantelisk {

// Brings the game up, step by step, and quietens it while its window is away.
//
// Before the launch there is a director, the files know their resource root and writable folder,
// and the host's plugins are registered.
class AppDelegate : public stage::Application {
public:
  // For whoever opens the window beforehand, in another size.
  static stage::ViewOptions getViewOptions();

  // Throws `stage::StartupError` when there is no display, no GL or no resources.
  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
};

}  // namespace morvantelisk
