#pragma once

#include <string_view>

namespace stage {

// The game is about to end: whatever holds changes back hands them over now, and plays no more.
inline constexpr std::string_view EndingEvent = "event_application_ending";

// What the main loop asks of the game.
class Application {
public:
  virtual ~Application() = default;

  // Gives the director a view, unless it has one, and its first scene. False ends the run.
  virtual bool onLaunch() = 0;

  // The window was minimised, and brought back.
  virtual void onEnterBackground() {}
  virtual void onEnterForeground() {}
};

// Launches `application` and runs the director's frames until it is ended, the window is closed,
// or SIGINT or SIGTERM arrives. False when the launch failed.
bool runMainLoop(Application& application);

// Who asked the game to end, since the main loop began.
enum class EndRequest {
  None,
  // The player, by the window's close button.
  Window,
  // The desktop, by SIGINT or SIGTERM, as at logging out: it waits for the game, and not long.
  // Once it has asked, it outranks the window.
  Signal,
};
EndRequest getEndRequest();

// One frame for a game that waits for something at its end: its picture is shown, input is
// dropped, and a request to end is noted. The director steps by `seconds`: what is to stand still
// meanwhile must have been paused.
void showWaitingFrame(float seconds);

}  // namespace stage
