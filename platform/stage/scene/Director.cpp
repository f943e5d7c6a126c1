/*
 * Steps and draws one scene at a time, with an overlay on top and fades between scenes. `step`
 * moves a requested scene change along before it delivers responses and runs the scheduler;
 * `showFrame` then renders and presents. `setView` has to come before any drawing, since it makes
 * the renderer.
 */
#include "platform/stage/scene/Director.hpp"

#include <cassert>
#include <cmath>
#include <utility>

#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/HttpClient.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/View.hpp"

namespace stage {
namespace {

Director* theDirector = nullptr;

// A window is on screen again well within it, once restored.
constexpr float MostSecondsUnexposed = 1;

// A scene that was requested but never entered is not running, so it gets only the cleanup.
void dismiss(const Ptr<Node>& root) {
  if (!root) return;
  if (root->isRunning()) root->onExit();
  root->cleanup();
}

}  // namespace

Director& director() {
  assert(theDirector);
  return *theDirector;
}

Size windowSize() {
  const View* view = director().getView();
  return view ? view->getDesignSize() : Size{};
}

Director::Director() {
  assert(!theDirector);
  theDirector = this;
}

Director::~Director() {
  // During a change this call was already made to the old scene, when the change began.
  if (running_ && !change_) running_->onExitTransitionDidStart();
  dismiss(running_);
  running_ = nullptr;
  // Each is let go here, before the shared objects and the view end. A `Ptr<Scene>` that is moved
  // into a `Ptr<Node>` is copied, which would keep the scene to come until after them.
  dismiss(std::exchange(overlay_, nullptr));
  if (change_) dismiss(std::exchange(change_->next, nullptr));
  if (requested_) dismiss(std::exchange(requested_->next, nullptr));
  scheduler_.dropPosted();
  drainAutoreleasePool();

  destroySharedObjects();
  // Whatever the end of the shared objects posted or autoreleased goes now, while the GL context
  // still exists.
  scheduler_.dropPosted();
  drainAutoreleasePool();

  renderer_.reset();
  view_.reset();
  theDirector = nullptr;
}

void Director::setView(std::unique_ptr<View> view) {
  assert(!view_);
  view_ = std::move(view);
  renderer_ = std::make_unique<Renderer>();
  renderer_->setBackBufferKept(view_->keepsBackBuffer());
}

void Director::replaceScene(Scene* scene, Fade fade) {
  if (requested_) dismiss(std::exchange(requested_->next, nullptr));
  requested_ = SceneChange{scene, fade};
}

Node& Director::getOverlay() {
  if (!overlay_) {
    overlay_ = make<Node>();
    overlay_->onEnter();
    overlay_->onEnterTransitionDidFinish();
  }
  overlay_->setContentSize(windowSize());
  return *overlay_;
}

void Director::step(float seconds) {
  secondsRun_ += seconds;
  advanceSceneChange(seconds);
  http().deliverResponses();
  scheduler_.update(seconds);
  drainAutoreleasePool();
}

// The fade is no action of any node, so nothing that pauses nodes can hold it up.
void Director::advanceSceneChange(float seconds) {
  // A request made during a change waits in `requested_` until that change is over.
  if (!change_) {
    if (!requested_) return;
    change_ = std::exchange(requested_, std::nullopt);
    events_.cancelTouch();
    if (running_) running_->onExitTransitionDidStart();
  }
  change_->elapsed += seconds;
  const float elapsed = change_->elapsed + TimeTolerance;
  // A fade of 0 seconds passes this test and the next in the same step, so the new scene enters
  // and finishes at once.
  if (change_->next && elapsed >= change_->fade.seconds / 2) {
    dismiss(running_);
    running_ = std::move(change_->next);
    running_->onEnter();
  }
  if (elapsed >= change_->fade.seconds) {
    change_.reset();
    running_->onEnterTransitionDidFinish();
  }
}

void Director::windowRestored() {
  restoredAt_ = secondsRun_;
  renderer_->redrawAll();
}

void Director::windowExposed() {
  restoredAt_.reset();
  renderer_->redrawAll();
}

bool Director::render() {
  if (restoredAt_ && secondsRun_ - *restoredAt_ > MostSecondsUnexposed) restoredAt_.reset();
  // `fitBackBuffer` stands first because it may swap, and `||` would skip it if `restoredAt_` were
  // tested before it.
  if (view_->fitBackBuffer() || restoredAt_) renderer_->redrawAll();
  renderer_->beginFrame(view_->getViewport(), windowSize(), secondsRun_);
  if (running_) running_->visit(*renderer_, {});
  if (change_) drawFade();
  if (overlay_) overlay_->visit(*renderer_, {});
  const bool drawn = renderer_->endFrame();
  events_.dispatch(AfterDrawEvent);
  return drawn;
}

void Director::showFrame() {
  if (render() && !view_->present(renderer_->getWindowDamage())) renderer_->redrawAll();
}

void Director::drawFade() {
  // Rises from 0 to 1 and falls back: in a fade of 1 second, 0.25 gives 0.5, 0.5 gives 1 and 0.75
  // gives 0.5. A fade of 0 seconds never gets here, as `step` has already ended it, so this does
  // not divide by 0.
  const float cover = 1 - std::abs(2 * change_->elapsed / change_->fade.seconds - 1);
  const auto alpha = static_cast<std::uint8_t>(cover * Opaque);
  renderer_->drawQuad({}, {.tint = change_->fade.through.withAlpha(alpha)}, {{}, windowSize()});
}

}  // namespace stage
