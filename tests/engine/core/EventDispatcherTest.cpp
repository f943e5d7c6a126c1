/*
 * Exercises the event queue and its listeners through the shared ControllerManager, above all what
 * a callback may do while an event is being delivered. Tests push text events, drain the queue and
 * compare one string in which each listener has left its name and the text it heard, so that
 * string shows both who was called and in which order. The manager outlives each test, so the
 * fixture has to reset it.
 */
#include <gtest/gtest.h>

#include "engine/core/ControllerManager.hpp"
#include "engine/core/StateEvent.hpp"
#include "engine/core/StateListenerList.hpp"

namespace engine_mrvk::core {
namespace {

using Ping = StateListener<0, const std::string&>;
using Pong = StateListener<1, const std::string&>;

class Dispatcher : public testing::Test {
protected:
  // Runs before list_ and heard_ are destroyed, so no registered callback or queued event reaches
  // the next test, where the captured fixture would be gone.
  ~Dispatcher() override { ControllerManager::getInstance().reset(); }

  static EventDispatcher& events() {
    return *ControllerManager::getInstance().getEventDispatcher();
  }
  static void push(const std::string& text) { events().pushEvent(generateEvent<Ping>(text)); }
  auto hearAs(const std::string& name) {
    return [this, name](const std::string& text) { heard_ += name + text + ' '; };
  }

  std::string heard_;
  StateListenerList list_;
};

TEST_F(Dispatcher, ServesItsOwnTypeByPriorityThenByRegistration) {
  list_.addListener<Ping>(hearAs("a"), 0);
  list_.addListener<Ping>(hearAs("last"), -1);
  list_.addListener<Ping>(hearAs("b"), 0);
  list_.addListener<Pong>(hearAs("pong"), 9);
  list_.addListener<Ping>(hearAs("first"), 5);
  // A null event is dropped without disturbing the queue.
  events().pushEvent(nullptr);
  push("1");
  events().dispatchEvents();
  EXPECT_EQ(heard_, "first1 a1 b1 last1 ");
  EXPECT_EQ(events().getNextEvent(), nullptr);
}

TEST_F(Dispatcher, StopsAtTheFirstEventThatIsRefused) {
  const auto isPing = [](const EventPtr& event) { return event->getId() == Ping::Id; };
  list_.addListener<Ping>(hearAs(""), 0);
  push("1");
  events().pushEvent(generateEvent<Pong>("2"));
  push("3");

  // Delivery halts at the Pong rather than skipping it, so "3" stays unheard behind it although
  // the filter would accept it.
  events().dispatchEvents(isPing);
  events().clearEvents(isPing);
  EXPECT_EQ(events().getNextEvent()->getId(), Pong::Id);
  events().clearEvents();
  events().dispatchEvents();
  EXPECT_EQ(heard_, "1 ");
}

TEST_F(Dispatcher, ACallbackAddsEventsButNoListeners) {
  StateListenerList late;
  list_.addListener<Ping>(hearAs(""), 0);
  list_.addListener<Ping>(
      [&](const std::string& text) {
        // Tried during each of the three deliveries and refused each time: "late" never shows up,
        // not even for later events.
        late.addListener<Ping>(hearAs("late"), 0);
        // Joins the end of the queue, behind the waiting "2", and is still delivered by the same
        // dispatchEvents() call.
        if (text == "1") push("3");
      },
      0);
  push("1");
  push("2");
  events().dispatchEvents();
  EXPECT_EQ(heard_, "1 2 3 ");
}

TEST_F(Dispatcher, ACallbackMayDestroyOrRemoveListenersItselfIncluded) {
  const auto removed = make_state_listener<Ping>(hearAs("removed"));
  auto doomed = std::make_unique<StateListenerList>();
  doomed->addListener<Ping>(
      [&, hear = hearAs("self")](const std::string& text) {
        // Destroys the listener whose callback is running. The dispatcher must keep the closure
        // alive until it returns, because hear is one of its captures and is used below.
        doomed.reset();
        events().removeListener(removed.get());
        hear(text);
      },
      2);
  doomed->addListener<Ping>(hearAs("doomed"), 1);
  events().addListener(removed.get(), 1);
  list_.addListener<Ping>(hearAs("kept"), 0);

  push("1");
  push("2");
  events().dispatchEvents();
  EXPECT_EQ(heard_, "self1 kept1 kept2 ");
  EXPECT_FALSE(events().isRegistered(removed.get()));
}

TEST_F(Dispatcher, ACallbackMayClearTheQueueAndStartAnotherStory) {
  list_.addListener<Ping>(
      [](const std::string& text) {
        if (text != "1") return;
        events().clearEvents();
        // Delivered on the spot, inside the delivery of "1". This callback ignores "now", the
        // listener below hears it, and only then does that listener get "1".
        events().dispatchEvent(generateEvent<Ping>("now"));
        push("new");
      },
      1);
  list_.addListener<Ping>(hearAs(""), 0);
  push("1");
  push("dropped");
  events().dispatchEvents();
  EXPECT_EQ(heard_, "now 1 new ");
}

// Whatever empties the queue from a callback delivers the rest, and not the event being heard.
TEST_F(Dispatcher, ACallbackThatDeliversTheQueueHearsItsOwnEventOnce) {
  list_.addListener<Ping>(hearAs("a"), 1);
  list_.addListener<Ping>(
      [](const std::string& text) {
        // The nested call takes "2" through all three listeners before b gets "1". The event being
        // heard must have left the queue by now, or it would be delivered again here.
        if (text == "1") events().dispatchEvents();
      },
      0);
  list_.addListener<Ping>(hearAs("b"), -1);
  push("1");
  push("2");
  events().dispatchEvents();
  EXPECT_EQ(heard_, "a1 a2 b2 b1 ");
  EXPECT_FALSE(events().getNextEvent());
}

TEST_F(Dispatcher, AResetManagerForgetsListenersThatOutliveIt) {
  list_.addListener<Ping>(hearAs("old"), 0);
  push("stale");
  ControllerManager::getInstance().reset();
  // The old listener still exists in list_ but is no longer registered, and "stale" has left the
  // queue, so only the new listener hears anything.
  list_.addListener<Ping>(hearAs("new"), 0);
  push("1");
  events().dispatchEvents();
  EXPECT_EQ(heard_, "new1 ");
}

}  // namespace
}  // namespace engine_mrvk::core
