/*
 * Checks what a Node does in the tree: where it is placed and drawn, when it enters, pauses and
 * resumes, how its timers and actions run, and who keeps it alive. Time passes only through step
 * and run, so each test decides which callbacks are due. Order is checked by letting nodes write
 * into a shared list, and lifetime by weak pointers and reference counts.
 */
#include "platform/stage/scene/Node.hpp"

#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using namespace stage::actions;
using support::IsNear;
using testing::ElementsAre;
using Nodes = support::StageTest;
using Story = std::vector<std::string>;

// Tells what happens to it.
class Witness : public Node {
public:
  // Keeps a reference to the story, which must outlive the node or at least its last event.
  Witness(std::string name, Story& story) : story_(story) { setName(std::move(name)); }

  // Tells before the base class enters the children, so that a parent's line precedes theirs.
  // Resume and pause tell after the base class has done its work.
  void onEnter() override {
    tell("enters");
    Node::onEnter();
  }
  void resume() override {
    Node::resume();
    tell("resumes");
  }
  void pause() override {
    Node::pause();
    tell("pauses");
  }
  void update(float) override { tell("updates"); }

private:
  void tell(const std::string& what) { story_.push_back(getName() + " " + what); }

  Story& story_;
};

TEST_F(Nodes, ChildrenArePlacedFromTheParentsLowerLeftCorner) {
  auto* parent = add<Node>();
  parent->setContentSize({100, 40});
  parent->setAnchorPoint(anchor::Center);
  parent->setPosition({200, 100});
  auto* child = make<Node>();
  child->setPosition({10, 5});
  parent->addChild(child);
  // The centre is at (200, 100), so the lower left corner is at (200 - 50, 100 - 20) = (150, 80),
  // and the child lies (10, 5) from there.
  EXPECT_THAT(child->convertToWorldSpace({}), IsNear(160, 85));

  parent->setScale(2);
  parent->setRotation(90);  // clockwise, so what lay to the left now lies above
  // From the centre the child lies at (-40, -15), doubled (-80, -30). A clockwise quarter turn
  // makes (x, y) into (y, -x), here (-30, 80), and the centre is added again.
  EXPECT_THAT(child->convertToWorldSpace({}), IsNear(170, 180));
  EXPECT_THAT(child->convertToNodeSpace({170, 180}), IsNear(0, 0));

  // Set before the parent's size changes: the position must follow the new size, (0.5 * 60, 1 *
  // 10).
  child->setNormalizedPosition({0.5f, 1});
  parent->setContentSize({60, 10});
  EXPECT_THAT(child->getPosition(), IsNear(30, 10));
}

TEST_F(Nodes, DrawingOrderIsByZThenByInsertion) {
  scene().setName("parent");
  for (const auto& [name, z] : {std::pair{"a", 1}, {"b", 0}, {"c", -1}, {"d", 5}, {"e", 0}}) {
    auto* child = make<Node>();
    child->setName(name);
    scene().addChild(child, z);
  }
  // "d" now shares z 0 with "b" and "e" and comes between them, by when it was added and not by
  // when its z changed. The parent itself is drawn after its children of negative z.
  scene().getChildByName("d")->setLocalZOrder(0);
  Story order;
  scene().forEachInDrawOrder([&](Node& node) { order.push_back(node.getName()); });
  EXPECT_THAT(order, ElementsAre("c", "parent", "b", "d", "e", "a"));
}

TEST_F(Nodes, ANewFrameChangesASpritesSize) {
  addFrame("small", colors::Red, 10, 20);
  addFrame("large", colors::Red, 60, 80);
  // Two pixels make one unit from here on, so the frame of 10 by 20 pixels measures 5 by 10.
  director().setContentScaleFactor(2);
  auto* sprite = add<Sprite>("small");
  EXPECT_EQ(sprite->getContentSize(), (Size{5, 10}));
  sprite->setSpriteFrame("large");
  EXPECT_EQ(sprite->getContentSize(), (Size{30, 40}));
}

TEST_F(Nodes, EnteringEntersTheChildrenAndThenResumes) {
  Story story;
  auto* parent = make<Witness>("parent", story);
  parent->addChild(make<Witness>("child", story));
  scene().addChild(parent);
  parent->removeFromParent();
  EXPECT_THAT(story, ElementsAre("parent enters", "child enters", "child resumes", "parent resumes",
                                 "parent pauses", "child pauses"));
}

TEST_F(Nodes, PauseIsOneFlagOfOneNode) {
  Story story;
  auto* parent = add<Witness>("parent", story);
  auto* child = make<Witness>("child", story);
  parent->addChild(child);
  parent->scheduleUpdate();
  child->scheduleUpdate();
  child->setVisible(false);
  const auto nextFrame = [&] {
    // Drops what pause and resume have told, so that the updates of one frame are left.
    story.clear();
    step();
    return story;
  };

  // Paused twice and resumed once, the parent must run again: pauses are not counted. The child
  // runs throughout, though its parent is paused and it is itself hidden.
  parent->pause();
  parent->pause();
  EXPECT_THAT(nextFrame(), ElementsAre("child updates"));
  parent->resume();
  EXPECT_THAT(nextFrame(), ElementsAre("parent updates", "child updates"));
  parent->pause();
  parent->unscheduleUpdate();
  // Resuming must not bring back an update that was unscheduled during the pause.
  parent->resume();
  EXPECT_THAT(nextFrame(), ElementsAre("child updates"));
  // The story ends with this function, before the fixture's stage does, and a witness still in the
  // scene would later write into it.
  parent->removeFromParent();
}

TEST_F(Nodes, AKeyedTimerKeepsItsTimeAndStandsStillWhilePaused) {
  auto* node = add<Node>();
  int first = 0;
  int second = 0;
  node->schedule("tick", 1, [&](float) { ++first; });
  run(0.5f);
  // The key is taken, so the running timer stays, with its callback and its elapsed time. 0.5 +
  // 1.5 s give two ticks; a restarted timer would have given one.
  node->schedule("tick", 1, [&](float) { ++second; });
  node->pause();
  run(5);
  node->resume();
  run(1.5f);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);

  node->scheduleOnce("once", 0.1f, [&] { ++second; });
  run(1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(Nodes, CleanupDestroysPendingCallbacksUnrunAndRemovalWithoutItOnlyPauses) {
  for (const Cleanup cleanup : {Cleanup::Yes, Cleanup::No}) {
    // Held here, so that the parent survives its removal and can be added again.
    const Ptr<Node> parent = add<Node>();
    auto* part = make<Node>();
    parent->addProtectedChild(part);
    const auto runs = std::make_shared<int>(0);
    part->runAction(call([runs] { ++*runs; }));
    part->scheduleOnce("later", 0, [runs] { ++*runs; });

    parent->removeFromParent(cleanup);
    step();
    EXPECT_EQ(*runs, 0);
    // The count tells whether the callbacks still exist: one for `runs` itself and one for each
    // callback that is kept.
    EXPECT_EQ(runs.use_count(), cleanup == Cleanup::Yes ? 1 : 3);
    scene().addChild(parent);
    step();
    EXPECT_EQ(*runs, cleanup == Cleanup::Yes ? 0 : 2);
  }
}

TEST_F(Nodes, ACallbackMayRemoveItsOwnNode) {
  // Nothing here owns the node besides the scene, so the stage must keep it until the callback has
  // returned.
  auto* node = add<Node>();
  const Weak<Node> watched = node;
  step();
  node->schedule("end", 0, [node](float) {
    node->removeFromParent();
    node->setTag(1);  // the sanitizer would object if the node were gone already
  });
  step();
  EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(Nodes, TheStageKeepsNoHiddenCounts) {
  auto* parent = add<Node>();
  const Ptr<Node> child = make<Node>();
  parent->addChild(child);
  child->runAction(delay(10));
  child->scheduleUpdate();
  const auto listener = events().listenToTouches(*child, {});
  step();
  // The scene's hold on the parent; for the child, the parent's and that of the pointer above. The
  // action, the update and the listener must add none.
  EXPECT_EQ(parent->getReferenceCount(), 1u);
  EXPECT_EQ(child->getReferenceCount(), 2u);

  parent->removeFromParent(Cleanup::No);
  // The parent has been destroyed with its removal and must have let go of its child.
  EXPECT_EQ(child->getReferenceCount(), 1u);
  EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(Nodes, AFailedInitGivesNull) {
  struct Broken : Node {
    bool init() override { return false; }
  };
  EXPECT_EQ(make<Broken>(), nullptr);
}

}  // namespace
