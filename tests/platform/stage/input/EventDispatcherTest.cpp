/*
 * Checks which listeners hear touches, keys and named events, and in what order. Listeners write
 * short marks into one string as they are called, so a single comparison shows both who was called
 * and when. Those on nodes go by drawing order, the front one first, and must cope with nodes and
 * listeners that are paused, added or removed on the way.
 */
#include "platform/stage/input/EventDispatcher.hpp"

#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;

class Input : public support::StageTest {
protected:
  // Marks what the listener hears with its name and a sign: v for began, > for moved, ^ for ended
  // and x for cancelled. The claim decides whether it hears more after the beginning.
  Subscription follow(Node& node, const std::string& name, TouchClaim claim) {
    const auto tell = [=, this](const char* what) {
      return [=, this](const Touch&, Event&) { story += name + what; };
    };
    const auto began = [=, this](const Touch&, Event&) {
      story += name + "v ";
      return claim;
    };
    return events().listenToTouches(node, {began, tell("> "), tell("^ "), tell("x ")});
  }

  std::string story;
};

TEST_F(Input, TouchesGoInReverseDrawingOrderUntilOneIsSwallowed) {
  auto* front = add<Node>();
  front->setLocalZOrder(1);
  front->setVisible(false);
  auto* behind = make<Node>();
  front->addChild(behind, -1);
  const std::array listeners{
      follow(*add<Node>(), "a", TouchClaim::Swallow), follow(*front, "b", TouchClaim::Share),
      follow(scene(), "c", TouchClaim::Share), follow(*behind, "d", TouchClaim::Ignore),
      follow(director().getOverlay(), "e", TouchClaim::Ignore)};
  drag({}, {5, 5}, 1);
  // The overlay comes first, then front, its child at -1, and a, which swallows the touch before
  // the scene gets it. Hiding front does not silence it, and e and d, which ignored the touch,
  // hear no more.
  EXPECT_EQ(story, "ev bv dv av b> a> b^ a^ ");
}

TEST_F(Input, ATouchIsCancelledForAListenerThatWasPausedMeanwhile) {
  auto* node = add<Node>();
  const auto listener = follow(*node, "a", TouchClaim::Share);
  events().beginTouch({});
  node->pause();
  // The first event after the pause reaches the listener as a cancel. The end and the later tap
  // add nothing.
  events().moveTouch({1, 1});
  events().endTouch({1, 1});
  tap(Vec2{});
  EXPECT_EQ(story, "av ax ");
}

TEST_F(Input, AListenerMayAddAndRemoveListenersAndItsOwnNode) {
  Subscription doomed = follow(*add<Node>(), "doomed", TouchClaim::Share);
  Subscription late;
  Subscription own;
  auto* node = add<Node>();
  step();
  own = events().listenToTouches(*node, {.began = [&, kept = std::string("a")](auto&, auto&) {
    doomed.reset();
    // The callback goes on after dropping its own subscription and removing its node, so kept and
    // the node must both live until it returns.
    own.reset();
    late = follow(scene(), "late", TouchClaim::Ignore);
    node->removeFromParent();
    story += kept + node->getName() + " ";
    return TouchClaim::Share;
  }});
  tap(Vec2{});
  tap(Vec2{});
  // The first tap reaches neither the listener just removed nor the one just added. Only the
  // second tap finds late.
  EXPECT_EQ(story, "a latev ");
}

TEST_F(Input, AKeyStopsAtTheListenerThatTakesIt) {
  const auto hear = [&](const char* name, bool takes) {
    return events().listenToKeys(*add<Node>(), {.released = [=, this](Key, Event& event) {
      story += name;
      if (takes) event.stopPropagation();
    }});
  };
  const std::array listeners{hear("a", false), hear("b", true), hear("c", false)};
  pressBack();
  // The node added last hears the key first, and b takes it before a is asked.
  EXPECT_EQ(story, "cb");
}

TEST_F(Input, NamedEventsGoByPriorityAndCarryTheirData) {
  const auto tell = [&](const char* name) {
    return
        [=, this](const void* id) { story += name + std::to_string(*static_cast<const int*>(id)); };
  };
  auto* paused = add<Node>();
  paused->pause();
  const std::array listeners{
      events().listen("done", scene(), tell("a")), events().listen("done", *paused, tell("b")),
      events().listen("other", tell("c")), events().listen("done", tell("d"), -1)};
  const int id = 7;
  events().dispatch("done", &id);
  // Priority -1 goes before the listeners on nodes, and the one on a paused node is skipped.
  EXPECT_EQ(story, "d7a7");
}

}  // namespace
