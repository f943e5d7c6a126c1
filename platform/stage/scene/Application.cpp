#include "platform/stage/scene/Application.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/View.hpp"
#include "platform/stage/scene/Director.hpp"

namespace stage {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall the game goes on from where the player last saw it.
constexpr Seconds LongestStep{0.1f};
// A signal does not always wake a wait for events.
constexpr int BackgroundWaitMilliseconds = 250;

// The window's close button.
bool windowClosed = false;
// SIGINT or SIGTERM. SDL would turn them into the same quit event as the window's button, so they
// are caught here instead.
volatile std::sig_atomic_t signalled = 0;

void noteSignal(int /*signal*/) { signalled = 1; }

void catchSignals() {
  struct sigaction action {};
  action.sa_handler = noteSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

Key keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    default: return Key::Other;
  }
}

// Turns what the window system reports into the stage's input and life cycle.
class WindowEvents {
public:
  explicit WindowEvents(Application& application) : application_(application) {}

  void handlePending() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    if (signalled) director().end();
  }

private:
  void handle(const SDL_Event& event) {
    const View& view = *director().getView();
    switch (event.type) {
      case SDL_QUIT:
        windowClosed = true;
        director().end();
        break;
      case SDL_WINDOWEVENT: handleWindow(event.window); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          const Vec2 point = view.windowToWorld(event.button.x, event.button.y);
          event.button.state == SDL_PRESSED ? events().beginTouch(point) : events().endTouch(point);
        }
        break;
      case SDL_MOUSEMOTION:
        events().moveTouch(view.windowToWorld(event.motion.x, event.motion.y));
        break;
      case SDL_KEYDOWN: events().pressKey(keyOf(event.key.keysym.sym)); break;
      case SDL_KEYUP: events().releaseKey(keyOf(event.key.keysym.sym)); break;
      case SDL_TEXTINPUT: events().typeText(event.text.text); break;
      case SDL_RENDER_DEVICE_RESET:
        events().dispatch(RendererRecreatedEvent);
        director().getRenderer().redrawAll();
        break;
      default: break;
    }
  }

  // What the window showed may be gone, and is drawn anew.
  void handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
      case SDL_WINDOWEVENT_RESTORED:
        setInBackground(false);
        director().windowRestored();
        break;
      case SDL_WINDOWEVENT_MAXIMIZED:
        setInBackground(false);
        director().getRenderer().redrawAll();
        break;
      case SDL_WINDOWEVENT_EXPOSED: director().windowExposed(); break;
      case SDL_WINDOWEVENT_SIZE_CHANGED: director().getRenderer().redrawAll(); break;
      default: break;
    }
  }

  void setInBackground(bool background) {
    if (std::exchange(inBackground_, background) == background) return;
    events().cancelTouch();
    background ? application_.onEnterBackground() : application_.onEnterForeground();
  }

  Application& application_;
  bool inBackground_ = false;
};

}  // namespace

bool runMainLoop(Application& application) {
  windowClosed = false;
  signalled = 0;
  catchSignals();
  if (!application.onLaunch()) return false;

  WindowEvents pump(application);
  auto lastFrame = Clock::now();
  auto nextFrame = lastFrame;
  for (pump.handlePending(); !director().hasEnded(); pump.handlePending()) {
    if (!director().isAnimating()) {
      SDL_WaitEventTimeout(nullptr, BackgroundWaitMilliseconds);
      continue;
    }
    const auto now = Clock::now();
    director().step(std::min<Seconds>(now - std::exchange(lastFrame, now), LongestStep).count());
    // A picture like the last is neither drawn nor shown again.
    director().showFrame();

    // Deadlines follow one another, so that oversleeping does not add up; late frames are not made
    // up for.
    const Seconds interval{director().getAnimationInterval()};
    nextFrame = std::max(nextFrame + duration_cast<Clock::duration>(interval), Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
  return true;
}

EndRequest getEndRequest() {
  if (signalled) return EndRequest::Signal;
  return windowClosed ? EndRequest::Window : EndRequest::None;
}

void showWaitingFrame(float seconds) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) windowClosed = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      director().getRenderer().redrawAll();
    }
  }
  if (!director().isAnimating()) return;
  director().step(std::min(seconds, LongestStep.count()));
  director().showFrame();
}

}  // namespace stage
