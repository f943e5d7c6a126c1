/*
 * Checks how actions advance with the frames of a stage: when they start, how time left over is
 * carried on, how tweens combine and what happens when an action ends itself or its node. Tests
 * put actions on nodes, advance the stage with step or run, and compare the node's state with
 * values worked out by hand. The easing curves are checked on their own, without a stage.
 */
#include "platform/stage/actions/Actions.hpp"

#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using namespace stage::actions;
using support::IsNear;
using Actions = support::StageTest;

TEST_F(Actions, EvenAnInstantOneWaitsForTheNextUpdateOfARunningNode) {
  const Ptr<Node> node = make<Node>();
  int calls = 0;
  node->runAction(call([&] {
    ++calls;
    node->runAction(call([&] { ++calls; }));
  }));
  // The node is not in the scene yet, so this step must not run its action.
  step();
  scene().addChild(node);
  EXPECT_EQ(calls, 0);
  // Runs the outer call alone. The one it adds waits for a later update, and the pause puts that
  // off further.
  step();
  EXPECT_EQ(calls, 1);
  node->pause();
  step();
  EXPECT_EQ(calls, 1);
  node->resume();
  step();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, StepsShorterThanAFrameKeepTheirPace) {
  int ticks = 0;
  // The spawn lasts as long as its longer delay, 5 ms. A frame of 16 ms holds three rounds and
  // leaves 1 ms, and five frames make 80 ms, or 16 rounds, so the remainder must be carried over.
  add<Node>()->runAction(
      repeatForever({spawn({delay(0.005f), delay(0.002f)}), call([&] { ++ticks; })}));
  setFrameTime(0.016f);
  step();
  EXPECT_EQ(ticks, 3);
  step(4);
  EXPECT_EQ(ticks, 16);
}

TEST_F(Actions, AnInstantRoundRepeatsOnceAFrame) {
  int ticks = 0;
  // A round that takes no time would repeat without end inside one frame if it were not held to
  // one a frame.
  add<Node>()->runAction(repeatForever({call([&] { ++ticks; })}));
  step(3);
  EXPECT_EQ(ticks, 3);
}

TEST_F(Actions, RelativeMovesThatOverlapAddUp) {
  auto* node = add<Node>();
  node->runAction(moveBy(1, {100, 0})->eased(easing::elasticOut(0.3f)));
  run(0.25f);
  node->runAction(sequence({moveBy(0.25f, {10, 20}), moveBy(0.25f, {0, -5})}));
  run(0.75f);
  // Each move adds only its own change: 100 + 10 + 0 across and 20 - 5 up, whatever the elastic
  // curve did in between.
  EXPECT_THAT(node->getPosition(), IsNear(110, 15));
}

TEST_F(Actions, TweensGoFromWhereTheNodeIsWhenTheirStepBegins) {
  auto* node = add<Node>();
  // The tweens must start from what the first two steps set, not from the state when the sequence
  // was started. Halfway from (20, 20) to (40, 0) is (30, 10), and from 350 to 10 degrees the
  // short way passes through 0.
  node->runAction(sequence({moveTo(0, {20, 20}), rotateTo(0, 350),
                            spawn({moveTo(1, {40, 0}), scaleTo(1, 3), rotateTo(1, 10), fadeOut(1),
                                   tintTo(1, {55, 255, 155})})}));
  run(0.5f);
  EXPECT_THAT(node->getPosition(), IsNear(30, 10));
  EXPECT_NEAR(node->getScale(), 2, 1e-3);
  EXPECT_NEAR(node->getRotation(), 0, 1e-3);
  EXPECT_NEAR(node->getOpacity(), 128, 1);
  EXPECT_EQ(node->getColor(), (Color{155, 255, 205}));
  run(0.5f);
  EXPECT_EQ(node->getPosition(), (Vec2{40, 0}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, AStepMayStopItsOwnActionOrRemoveItsNode) {
  bool wentOn = false;
  auto* stopper = add<Node>();
  stopper->runAction(
      sequence({spawn({call([&] { stopper->stopAllActions(); })}), call([&] { wentOn = true; })}));
  auto* leaver = add<Node>();
  const Weak<Node> watched = leaver;
  // Removing the node must also stop the rest of the spawn and the hide after it.
  leaver->runAction(
      sequence({delay(0.1f), spawn({removeSelf(), call([&] { wentOn = true; })}), hide()}));
  run(1);
  EXPECT_FALSE(wentOn);
  EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(Actions, ATargetedActionMovesAPausedNodeFromARunningOne) {
  auto* target = add<Node>();
  target->pause();
  add<Node>()->runAction(targeted(target, moveBy(0.5f, {8, 0})));
  run(0.5f);
  EXPECT_THAT(target->getPosition(), IsNear(8, 0));
}

TEST_F(Actions, BlinkingLeavesTheNodeAsItWas) {
  auto* node = add<Node>();
  node->runAction(blink(1, 3));
  int reappearances = 0;
  for (int frame = 0; frame < 70; ++frame) {
    const bool wasVisible = node->isVisible();
    step();
    // Counts changes from hidden to shown, so the state is taken before each step.
    reappearances += !wasVisible && node->isVisible();
  }
  EXPECT_EQ(reappearances, 3);
  EXPECT_TRUE(node->isVisible());
}

TEST(Easing, CurvesRunFromZeroToOneInTheirOwnWay) {
  for (const Easing& curve :
       {easing::in(1.5f), easing::backIn(), easing::elasticOut(0.3f), easing::elasticInOut(0.3f)}) {
    EXPECT_NEAR(curve(0), 0, 1e-3);
    EXPECT_NEAR(curve(1), 1, 1e-3);
  }
  // This curve first draws back below zero, and the elastic one below shoots past one.
  EXPECT_NEAR(easing::backIn()(0.42f), -0.1, 1e-3);
  EXPECT_GT(easing::elasticOut(0.3f)(0.15f), 1.3f);
  EXPECT_NEAR(easing::elasticInOut(0.3f)(0.5f), 0.5, 1e-3);
}

}  // namespace
