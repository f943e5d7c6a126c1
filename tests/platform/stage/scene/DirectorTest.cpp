/*
 * Checks how a Director changes scenes, in what order its parts end, how a View maps the window to
 * the picture, and how the main loop reports its end. All tests but the last start from the
 * fixture's stage and move it on by steps and key presses. Those about teardown reset the Director
 * themselves and read a flag that a shared object's destructor has set. The main loop test puts a
 * fresh Director in place for each run.
 */
#include "platform/stage/scene/Director.hpp"

#include <SDL.h>

#include <csignal>

#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/render/Shapes.hpp"
#include "platform/stage/render/View.hpp"
#include "platform/stage/scene/Application.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using support::IsNear;
using support::LooksLike;
using Directing = support::StageTest;

class Screen : public ColorLayer {
public:
  explicit Screen(Color color) : ColorLayer(color) {}

  // Notes whether the director already names this scene as the running one at the moment of the
  // call, which could not be told afterwards.
  void onEnterTransitionDidFinish() override {
    ColorLayer::onEnterTransitionDidFinish();
    wasRunningSceneOnArrival = director().getRunningScene() == getScene();
  }

  bool wasRunningSceneOnArrival = false;
  int keys = 0;

private:
  Subscription listener_ = events().listenToKeys(*this, {.released = [&](Key, Event&) { ++keys; }});
};

TEST_F(Directing, AFadeGoesThroughBlackWithInputOffAndCannotBePaused) {
  const Ptr<Screen> first = add<Screen>(colors::Red);
  const Ptr<Screen> second = make<Screen>(colors::Blue);
  setFrameTime(0.125f);
  director().replaceScene(Scene::around(second), {.seconds = 1});
  EXPECT_EQ(director().getRunningScene(), first->getScene());
  // The fade has to go on although the running scene is paused, or the colours below would stand
  // still.
  scene().pause();

  // Each press lets one frame of 0.125 s pass. Two make 0.25 s, halfway from red to black, so 255
  // has fallen to about 128. Four more make 0.75 s, halfway from black to blue.
  pressBack();
  pressBack();
  EXPECT_THAT(colorAt(screenshot(), {5, 5}), LooksLike(Color{128, 0, 0}));
  for (int i = 0; i < 4; ++i) pressBack();
  EXPECT_THAT(colorAt(screenshot(), {5, 5}), LooksLike(Color{0, 0, 128}));
  EXPECT_FALSE(second->wasRunningSceneOnArrival);
  step(2);
  EXPECT_TRUE(second->wasRunningSceneOnArrival);
  EXPECT_EQ(first->keys + second->keys, 0);
  // `first` keeps the screen alive, so a null parent shows that the old scene has let go of it.
  EXPECT_EQ(first->getParent(), nullptr);

  pressBack();
  EXPECT_EQ(second->keys, 1);
}

TEST_F(Directing, ASceneAskedForDuringAFadeFollowsItAndTheLaterOfTwoWins) {
  director().replaceScene(make<Scene>(), {.seconds = 0.5f});
  step();
  auto* overtaken = make<Scene>();
  // The action targets the scene that runs it. The weak pointer must still become null, so a scene
  // that is overtaken has to go together with its actions.
  overtaken->runAction(actions::targeted(overtaken, actions::delay(1)));
  const Weak<Scene> watched = overtaken;
  director().replaceScene(overtaken);
  auto* last = make<Scene>();
  director().replaceScene(last, {.seconds = 0.5f});
  // Time for what is left of the first fade and for the whole second one: 0.5 + 0.5 s, and a
  // little over.
  run(1.1f);
  EXPECT_EQ(director().getRunningScene(), last);
  EXPECT_FALSE(director().isChangingScene());
  EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(Directing, SharedObjectsEndAfterTheScenesAndBeforeTheView) {
  struct Service {
    // Runs inside the reset below, so director() must still answer while the Director is being
    // destroyed.
    ~Service() { *endedInOrder = !scene.get() && director().getView(); }
    Weak<Scene> scene;
    bool* endedInOrder = nullptr;
  };
  // Starts false, so the test also fails if the service is never destroyed.
  bool endedInOrder = false;
  shared<Service>().scene = &scene();
  shared<Service>().endedInOrder = &endedInOrder;
  theDirector.reset();
  EXPECT_TRUE(endedInOrder);
}

TEST_F(Directing, ScenesStillToComeEndBeforeTheSharedObjects) {
  struct Service {
    ~Service() { *endedInOrder = !fadingIn.get() && !waiting.get(); }
    Weak<Scene> fadingIn;
    Weak<Scene> waiting;
    bool* endedInOrder = nullptr;
  };
  // At the reset one scene is halfway in and another waits behind it. Neither is the running scene
  // yet, and both must be gone before the service is.
  auto* fadingIn = make<Scene>();
  director().replaceScene(fadingIn, {.seconds = 1});
  step();
  auto* waiting = make<Scene>();
  director().replaceScene(waiting);
  bool endedInOrder = false;
  shared<Service>().fadingIn = fadingIn;
  shared<Service>().waiting = waiting;
  shared<Service>().endedInOrder = &endedInOrder;
  theDirector.reset();
  EXPECT_TRUE(endedInOrder);
}

TEST_F(Directing, ThePictureFollowsTheWindowAtLaunchAndIsLetterboxedLater) {
  View& view = *director().getView();
  // The height sets the scale, 640 / 320 = 2, and the width grows to 1136 / 2 = 568. Window y
  // counts down and world y up: (640 - 40) / 2 = 300.
  view.resizeWindow(1136, 640);
  view.setDesignResolution({480, 320});
  EXPECT_EQ(windowSize(), (Size{568, 320}));
  EXPECT_THAT(view.windowToWorld(100, 40), IsNear(50, 300));

  // The size chosen before stays, at scale 1, which leaves bars of (520 - 320) / 2 = 100. Window y
  // 120 is thus 20 below the picture's top, at 320 - 20 = 300.
  view.resizeWindow(568, 520);
  EXPECT_EQ(windowSize(), (Size{568, 320}));
  EXPECT_EQ(view.getViewport().y, 100);
  EXPECT_THAT(view.windowToWorld(50, 120), IsNear(50, 300));

  view.setDesignResolution({480, 320});
  EXPECT_EQ(windowSize(), (Size{480, 320})) << "a square window must not squeeze the screens";
}

// The desktop that asks by a signal waits for the game, and not long; the player who closed the
// window may be told more. A signal while the game waits at its end still counts.
TEST_F(Directing, TheMainLoopEndsOnASignalOrTheWindowAndTellsWhich) {
  struct Game : Application {
    bool onLaunch() override { return true; }
  };
  const auto closeTheWindow = [] {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  };
  const auto runUntilEnded = [this](const std::function<void()>& ending) {
    theDirector.emplace().setView(std::make_unique<View>(ViewOptions{.width = 64, .height = 64}));
    // Posted, so that the ending comes from within the loop and not before it has begun.
    scheduler().post(ending);
    Game game;
    EXPECT_TRUE(runMainLoop(game));
  };
  for (const int signal : {SIGINT, SIGTERM}) {
    runUntilEnded([signal] { std::raise(signal); });
    EXPECT_EQ(getEndRequest(), EndRequest::Signal);

    runUntilEnded(closeTheWindow);
    EXPECT_EQ(getEndRequest(), EndRequest::Window);
    // The loop has returned by now, yet the signal must still be caught: by default either of the
    // two would end the test process.
    std::raise(signal);
    showWaitingFrame(0);
    EXPECT_EQ(getEndRequest(), EndRequest::Signal) << "the desktop outranks the window";
  }
}

TEST(View, WithoutADisplayItRefusesToOpen) {
  // SDL could otherwise take a driver named in the environment, or find a Wayland socket in the
  // runtime folder even without WAYLAND_DISPLAY.
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
    unsetenv(name);
  }
  EXPECT_THROW(View({}), StartupError);
}

}  // namespace
