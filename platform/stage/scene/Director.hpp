#pragma once

#include <memory>
#include <optional>

#include "platform/stage/input/EventDispatcher.hpp"
#include "platform/stage/scene/Scene.hpp"
#include "platform/stage/scene/Scheduler.hpp"

namespace stage {

class View;

// Named events of the director.
inline constexpr std::string_view AfterDrawEvent = "event_after_draw";
inline constexpr std::string_view RendererRecreatedEvent = "event_renderer_recreated";

// A change of scene through a plain colour. The old scene runs while it fades out; halfway the new
// one enters and becomes the running scene. There is no input from start to end.
struct Fade {
  float seconds = 0;
  Color through = colors::Black;
};

// Runs the show: owns the view, the clock and the events, and the scene that is on.
//
// There is one at a time, made by `main` or by a test. Its destructor is the whole shut-down, in
// this order: the scenes exit and are released, the shared objects end, the GL context closes.
class Director {
public:
  Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  ~Director();

  // Null until one is set. Nothing can be drawn or measured without it.
  View* getView() const { return view_.get(); }
  void setView(std::unique_ptr<View> view);

  Scheduler& getScheduler() { return scheduler_; }
  EventDispatcher& getEventDispatcher() { return events_; }
  Renderer& getRenderer() { return *renderer_; }

  // Pixels of a picture to a point.
  float getContentScaleFactor() const { return contentScale_; }
  void setContentScaleFactor(float factor) { contentScale_ = factor; }

  float getAnimationInterval() const { return animationInterval_; }
  void setAnimationInterval(float seconds) { animationInterval_ = seconds; }

  // Puts `scene` on at the start of the next frame, or after the fade that is under way. Of two
  // requests before then the later wins.
  void replaceScene(Scene* scene, Fade fade = {});
  Scene* getRunningScene() const { return running_; }
  bool isChangingScene() const { return requested_ || change_; }

  // A window-sized node above every scene, which outlives them and gets the input first.
  Node& getOverlay();

  // Advances everything by one frame of `seconds`.
  void step(float seconds);
  // Draws the present moment, where it differs from the last. True when the view's back buffer
  // holds the new picture, to be shown; false when the window already shows it.
  bool render();
  // Draws the present moment where it differs from the last, and shows that in the window.
  void showFrame();

  // The window is back from being minimised, and may not be on screen again for a while: what is
  // shown before then is lost. So every frame is drawn and shown whole until the window has been
  // exposed, or for a second at most, should the window system send no word of it.
  void windowRestored();
  // The window's picture is gone, and is drawn anew.
  void windowExposed();

  // While the animation is stopped, the main loop neither steps nor draws.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // Asks the main loop to end after this frame.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

private:
  struct SceneChange {
    Ptr<Scene> next;
    Fade fade;
    float elapsed = 0;
  };

  void advanceSceneChange(float seconds);
  void drawFade();

  std::unique_ptr<View> view_;
  std::unique_ptr<Renderer> renderer_;
  Scheduler scheduler_;
  EventDispatcher events_;

  Ptr<Scene> running_;
  Ptr<Node> overlay_;
  std::optional<SceneChange> requested_;
  std::optional<SceneChange> change_;

  float contentScale_ = 1;
  float animationInterval_ = 1.0f / 60;
  float secondsRun_ = 0;
  // When the window was restored, while it has not been exposed since.
  std::optional<float> restoredAt_;
  bool animating_ = true;
  bool ended_ = false;
};

Director& director();
inline Scheduler& scheduler() { return director().getScheduler(); }
inline EventDispatcher& events() { return director().getEventDispatcher(); }

// The size of the picture in points, which does not change when the window is resized.
Size windowSize();

}  // namespace stage
