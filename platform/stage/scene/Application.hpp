#pragma once

namespace stage {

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

// Whether the window was closed, or SIGINT or SIGTERM came, since the main loop began.
bool isAskedToEnd();

// One frame for a game that waits for something at its end: the director steps by `seconds` and
// shows its picture, input is dropped, and a request to end is noted for `isAskedToEnd`.
void showWaitingFrame(float seconds);

}  // namespace stage
