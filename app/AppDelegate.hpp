#pragma once

#include <string>

#include "platform/stage/render/View.hpp"
#include "platform/stage/scene/Application.hpp"
#include "platform/stage/scene/Subscription.hpp"

namespace morvantelisk {

// Brings the game up, step by step, and quietens it while its window is away.
//
// Before the launch there is a director, the files know their resource root and writable folder,
// and the host's plugins are registered.
class AppDelegate : public stage::Application {
public:
  // For whoever opens the window beforehand, in another size.
  static stage::ViewOptions getViewOptions();

  // Throws `stage::StartupError` when there is no display, no GL or no resources, or when the save
  // is there but cannot be read.
  bool onLaunch() override;
  // Waits for the disk to take the save: a game in the background may be ended without a word.
  void onEnterBackground() override;
  void onEnterForeground() override;

  // What the player is told at the end, in the game's language.
  struct Farewell {
    std::string untold;  // nothing if the last state of the game is on disk
    // The disk had not taken the last save when the wait was given up: the game ends at once,
    // with the save's write perhaps still under way.
    bool isCutShort = false;
  };
  // At the end of the run, with the director still up. First the game stops: the table hands over
  // what it holds back, no move is made after it, and nothing more is saved. Then this waits for
  // the disk, trying a refused save once more, and says on screen that the game is being saved if
  // that takes a while, and how long it will wait: 10 s, or 3 s once the desktop asks.
  Farewell finishWrites();

private:
  // Once: what the game has done so far is all that the disk is to take.
  void stopPlaying();

  // Tells the player, once each time the disk begins to refuse the save, on the first screen that
  // is not the launch scene's.
  void watchTheSave();

  stage::Subscription saveWatch_;
  unsigned refusalsTold_ = 0;
  bool stopped_ = false;
};

}  // namespace morvantelisk
