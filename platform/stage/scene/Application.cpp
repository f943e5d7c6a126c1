#include "platform/stage/scene/Application.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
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

// By the desktop: the window's close button, or a signal, as at logging out.
bool askedToEnd = false;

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
class EventPump {
public:
  explicit EventPump(Application& application) : application_(application) {}

  void handlePending() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  }

private:
  void handle(const SDL_Event& event) {
    const View& view = *director().getView();
    switch (event.type) {
      case SDL_QUIT:
        askedToEnd = true;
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
  askedToEnd = false;
  if (!application.onLaunch()) return false;

  EventPump pump(application);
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

bool isAskedToEnd() { return askedToEnd; }

void showWaitingFrame(float seconds) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) askedToEnd = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      director().getRenderer().redrawAll();
    }
  }
  if (!director().isAnimating()) return;
  director().step(std::min(seconds, LongestStep.count()));
  director().showFrame();
}

}  // namespace stage
