/*
 * Drives dialogs through taps, Back presses and steps of a running stage, then checks the dialog
 * tree, the paused state of the scene and a count of living sheets. Requests to show or hide may
 * be carried out in later steps, so the tests mostly move the clock on before they look. The
 * fixture makes the sheets and owns the reward counter that their buttons raise. The last test
 * mixes such requests at random and expects the stage to come to rest.
 */
#include <random>

#include "libraries/qv-library/src/Classes/dialog/DialogComponent.hpp"
#include "libraries/qv-library/src/Classes/dialog/DialogManager.hpp"
#include "libraries/qv-library/src/Classes/input/BackButtonComponent.hpp"
#include "platform/stage/actions/Actions.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using namespace qv::dialog;

constexpr Vec2 OnButton{240, 160};
// The sheet is 200 wide and centred on OnButton, so it spans x 140 to 340. This point is 40 left
// of the button's centre, past its half width of 15: it hits the sheet but not the button.
constexpr Vec2 Inside{200, 160};
constexpr Vec2 Outside{5, 5};

// Its button pays a reward and closes it.
class Sheet : public Dialog, public qv::BackButtonListener<Sheet> {
public:
  explicit Sheet(int& rewards) : BackButtonListener(this), rewards_(rewards) { ++alive; }
  ~Sheet() override { --alive; }

  bool init() override {
    if (!Dialog::init()) return false;
    // Without the fit the sheet keeps its scale of 1, which the tap points above count on.
    fitToWindow = false;
    setContentSize({200, 100});
    setPosition(OnButton);
    setTouchEnabled(true);
    auto* button = make<Widget>();
    button->setContentSize({30, 30});
    button->setNormalizedPosition(anchor::Center);
    button->setTouchEnabled(true);
    button->setClickListener([this](Widget*) {
      ++rewards_;
      hide();
    });
    addChild(button);
    return true;
  }

  void onBackButtonPressed() override { hide(); }

  using Dialog::customFitFactor;
  using Dialog::fitFactor;
  using Dialog::fitToWindow;
  // Being static, the count runs on from test to test, so a sheet leaked by one test also upsets
  // the checks of later ones in the same process.
  static inline int alive = 0;

private:
  int& rewards_;
};

class Dialogs : public support::StageTest {
protected:
  Sheet* sheet() { return make<Sheet>(rewards); }
  Sheet* open() {
    Sheet* dialog = sheet();
    dialog->show();
    step(2);
    return dialog;
  }
  static DialogTree& tree() { return DialogManager::getInstance().getCurrentTree(); }

  int rewards = 0;
};

TEST_F(Dialogs, WhatLiesBelowIsPausedAndOnlyTheTopOneHearsBack) {
  int sceneBacks = 0;
  scene().addComponent(qv::BackButtonComponent::create([&] { ++sceneBacks; }));
  auto* console = add<Node>();
  // A pause adds 1 and a resume adds 10, so the 11 expected below means one of either, although
  // two dialogs open and close.
  int told = 0;
  console->addComponent(DialogComponent::create()
                            ->setPauseCallback([&](Dialog*) { told += 1; })
                            ->setResumeCallback([&](Dialog*) { told += 10; }));
  Sheet* lower = open();
  open();
  EXPECT_TRUE(scene().isPaused() && lower->isPaused() && !console->isPaused());
  EXPECT_EQ(tree().getDialog(1), lower);
  EXPECT_THROW(tree().getDialog(3), std::out_of_range);

  events().pressKey(Key::Back);
  pressKey(Key::Enter);
  EXPECT_EQ(tree().getLevel(), 2u);
  pressBack();
  EXPECT_EQ(tree().getTopDialog(), lower);
  EXPECT_TRUE(scene().isPaused() && !lower->isPaused());
  tap(Inside);
  EXPECT_EQ(tree().getLevel(), 1u);
  tap(Outside);
  EXPECT_EQ(Sheet::alive, 0);
  EXPECT_EQ(sceneBacks, 0);
  EXPECT_EQ(told, 11);
  pressBack();
  EXPECT_EQ(sceneBacks, 1);
}

TEST_F(Dialogs, CallbacksRunByPriorityAroundTheTransitions) {
  std::string story;
  // The returned callback outlives this call, so it copies `what`; `story` belongs to the test and
  // can be held by reference.
  const auto tell = [&](const char* what) { return [&story, what](Dialog*) { story += what; }; };
  Sheet* dialog = sheet();
  // Lower numbers run first and equal ones in the order they were added: -1 gives "a", then the
  // two with 5 give "b" and "c".
  dialog->addDialogWillShowCallback(tell("b"), 5)
      ->addDialogWillShowCallback(tell("a"), -1)
      ->addDialogWillShowCallback(tell("c"), 5)
      ->addShowingTransition(actions::delay(0.5f))
      ->addDialogDidShowCallback(tell(" shown"))
      ->addDialogWillHideCallback(tell(" leaving"))
      ->addHidingTransition(actions::fadeOut(0.5f))
      ->addDialogDidHideCallback([&](Dialog* gone) {
        story += gone->getOpacity() == 0 && !scene().isPaused() ? " gone" : " too early";
      })
      ->show();
  // This tap falls within the half second of the showing transition and must not close the dialog.
  tap(Outside);
  EXPECT_EQ(story, "abc");
  run(0.5f);
  tap(Outside);
  EXPECT_EQ(story, "abc shown leaving");
  run(0.5f);
  EXPECT_EQ(story, "abc shown leaving gone");
}

TEST_F(Dialogs, FromHideOnADialogTakesNoInput) {
  open()->addHidingTransition(actions::delay(1));
  // The first tap pays and starts the hiding, which lasts a second. The button is still on screen
  // for the second tap, which must not pay again.
  tap(OnButton);
  tap(OnButton);
  EXPECT_EQ(rewards, 1);
  run(1);

  // Also when its pop must wait for a dialog above it, and when it is shown again.
  const Ptr<Sheet> lower = open();
  open()->hide();
  lower->addHidingTransition(actions::delay(1))->hide();
  step();
  tap(OnButton);
  EXPECT_EQ(rewards, 1);
  lower->show();
  run(1.5f);
  tap(OnButton);
  EXPECT_EQ(rewards, 2);
}

TEST_F(Dialogs, ADialogHiddenWhileItAppearsIsNeverLeftActive) {
  const Ptr<Sheet> dialog = sheet();
  dialog->show();
  // Both requests arrive before the first step, so the hide meets a dialog that is still on its
  // way in.
  dialog->hide();
  step(3);
  EXPECT_FALSE(dialog->isActive() || dialog->isRunning() || tree().isLocked());
}

TEST_F(Dialogs, CommandsWaitUntilTheyCanRunAndRepeatsAddNothing) {
  const Ptr<Sheet> third = sheet();
  third->hide();
  // Level 3 needs two dialogs below it, so this request waits until they are open, and its repeat
  // must not queue a second one.
  third->show(3);
  third->show(3);
  Sheet* first = open();
  first->show();
  EXPECT_EQ(tree().getLevel(), 1u);
  open();
  EXPECT_EQ(tree().getTopDialog(), third);
  EXPECT_EQ(third->getDialogLevel(), 3u);

  // Both hides wait beneath the third dialog, so the level stays 3 until the pop removes it; then
  // they go through and leave 0.
  first->hide();
  DialogManager::getInstance().getDialog(2)->hide();
  step(5);
  EXPECT_EQ(tree().getLevel(), 3u);
  DialogManager::getInstance().popDialog();
  step(5);
  EXPECT_EQ(tree().getLevel(), 0u);
}

TEST_F(Dialogs, TheFitScalesTheBoxToAShareOfTheWindow) {
  // The numbers work out for a window of 480 by 320, where the tighter side decides: 400 by 300 at
  // 0.8 gives min(384 / 400, 256 / 300) = 0.8533. The custom factor multiplies that, as in 0.8 *
  // 0.5 = 0.4. An empty box keeps scale 1 instead of dividing by zero.
  const struct {
    Size content;
    float fit, custom, scale;
  } cases[] = {
      {{400, 300}, 0.8f, 0, 0.8533f}, {{800, 600}, 0.5f, 0, 0.2667f}, {{800, 600}, 0.68f, 0, 1},
      {{240, 320}, 0, 0.9f, 0.9f},    {{480, 320}, 0.8f, 0.5f, 0.4f}, {{0, 0}, 0.8f, 0.9f, 1},
  };
  for (const auto& [content, fit, custom, scale] : cases) {
    Sheet* dialog = sheet();
    dialog->setContentSize(content);
    dialog->fitToWindow = fit > 0;
    dialog->fitFactor = fit;
    dialog->customFitFactor = custom;
    dialog->show();
    EXPECT_NEAR(dialog->getScale(), scale, 1e-4);
  }
}

TEST_F(Dialogs, ASceneThatLeavesTakesItsQueueWithIt) {
  // The nine-second transition keeps the second sheet waiting in the queue when the scene is
  // replaced.
  sheet()->addShowingTransition(actions::delay(9))->show();
  bool shown = false;
  sheet()->addDialogWillShowCallback([&](Dialog*) { shown = true; })->show();
  director().replaceScene(make<Scene>());
  step(2);
  EXPECT_FALSE(shown);
  EXPECT_EQ(Sheet::alive, 0);

  sheet()->addShowingTransition(actions::delay(9))->show();
  sheet()->show();
  theDirector.reset();
  EXPECT_EQ(Sheet::alive, 0);
}

TEST_F(Dialogs, InAFadeADialogLeavesWithTheOldSceneOrOpensOnTheOneThatAsked) {
  struct Asker : Node {
    void onEnter() override {
      Node::onEnter();
      // This runs while the fade is still going on, so the request has to last until the new scene
      // can show it.
      dialog->show();
    }
    Ptr<Dialog> dialog;
  };
  auto* asker = make<Asker>();
  asker->dialog = sheet();
  director().replaceScene(Scene::around(asker), {.seconds = 1});
  run(0.25f);
  // Opened during the fade, this sheet goes with the old scene; the one left alive at the end is
  // the asker's.
  open();
  run(1);
  EXPECT_FALSE(director().isChangingScene());
  EXPECT_EQ(Sheet::alive, 1);
  EXPECT_EQ(tree().getTopDialog(), asker->dialog);
  EXPECT_TRUE(scene().isPaused());
  pressBack();
  EXPECT_FALSE(scene().isPaused());
}

TEST_F(Dialogs, AfterAStormNothingIsLockedPausedOrLeaked) {
  // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
  std::mt19937 random(13);
  std::vector<Ptr<Sheet>> kept;
  const auto any = [&] { return kept[random() % kept.size()]; };
  for (int round = 0; round < 60; ++round) {
    for (int i = 0; i < 4; ++i) kept.emplace_back(sheet());
    kept[0]->addShowingTransition(actions::delay(0.05f));
    kept[1]->addHidingTransition(actions::delay(0.05f));
    // Hiding this one opens a fresh sheet, so emptying the tree can take more presses than it had
    // levels.
    kept[2]->addDialogDidHideCallback([this](Dialog*) { sheet()->show(); });
    for (int i = 0; i < 60; ++i) {
      switch (random() % 16) {
        case 0: director().replaceScene(make<Scene>(), {.seconds = 0.1f * (random() % 3)}); break;
        case 1: sheet()->show(); break;
        case 2: tap(OnButton); break;
        case 3: tap(Outside); break;
        case 4: pressBack(); break;
        case 5:
        case 6:
        case 7:
        case 8: any()->show(); break;
        case 9:
        case 10:
        case 11: any()->hide(); break;
        default: step();
      }
    }
    run(0.5f);
    // The limit turns a dialog that cannot be closed into a failed check instead of an endless
    // loop. The 0.15 seconds after a press outlast the 0.05 second transitions.
    for (int presses = 0; presses < 100 && tree().getLevel() > 0; ++presses) {
      pressBack();
      run(0.15f);
    }
    ASSERT_EQ(tree().getLevel(), 0u) << "round " << round;
    ASSERT_FALSE(tree().isLocked() || scene().isPaused()) << "round " << round;
    kept.clear();
    step();
    ASSERT_EQ(Sheet::alive, 0) << "round " << round;
  }
}

}  // namespace
