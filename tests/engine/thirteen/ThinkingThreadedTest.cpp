/*
 * Tests how a computer move travels from a search to the table: think starts the search, a later
 * frame picks up its result, and a timer holds the move back until the waiting time is over. Time
 * passes only through advance, so the tests can place a move to the millisecond, and
 * waitForSearches makes sure a result is there before the next frame. The remaining tests
 * interrupt a search, replace it, block it or play whole series.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/core/GenericAiPack.hpp"
#include "engine/thirteen/Rehearsal.hpp"
#include "tests/engine/thirteen/Moves.hpp"
#include "tests/support/engine/ControllerFixture.hpp"

namespace engine_mrvk::thirteen {
namespace {

using namespace std::chrono_literals;

class Thinking : public ControllerFixture {
protected:
  // Seat 1 is to answer a three, with a step of history on either side.
  static void startGame() {
    open(PointMode::CountCard);
    controller().demoGame(quietDeal());
    controller().play(cards("3s"));
    // The pass is made only to be undone: that puts seat 1 back on turn and leaves a step to redo.
    controller().pass();
    controller().undo();
    ASSERT_TRUE(controller().canUndo() && controller().canRedo());
  }

  // Throws away the events that are already waiting, so a true result means that something
  // happened during these very frames.
  static bool movesWithin(std::initializer_list<int> frames) {
    deliverEvents();
    for (const int frame : frames) advance(frame);
    return !deliverEvents().empty();
  }

  // Four computer seats, asked as the game table asks them.
  static Lines playSeries(int games) {
    open(PointMode::Score);
    core::StateListenerList listeners;
    const auto think = [](unsigned seat, auto&&...) { controller().think(seat, 1ms, 30ms); };
    listeners.addListener<LeadTurnEvent>(think, 0);
    listeners.addListener<FollowTurnEvent>(think, 0);
    listeners.addListener<GameOverEvent>(
        [&] {
          if (--games > 0) controller().continueGame();
        },
        0);

    Lines story;
    controller().newGame();
    controller().resume();
    // The frame limit turns a series that gets stuck into a failed check on games instead of an
    // endless loop.
    for (int frame = 0; frame < 5000 && games > 0; ++frame) {
      std::ranges::copy(deliverEvents(), std::back_inserter(story));
      controller().waitForSearches();
      advance(16);
    }
    EXPECT_EQ(games, 0);
    return story;
  }
};

TEST_F(Thinking, AMoveWaitsOutTheRestOfTheWaitingTime) {
  const Rehearsal rehearsal;
  startGame();
  controller().step();
  controller().think(1, 220ms, 440ms);
  // The first frame only picks up the move and starts the timer, so its 1000 ms do not count. The
  // timer runs for the rest of the waiting time, 440 - 220 = 220 ms, and 219 is one short.
  EXPECT_FALSE(movesWithin({1000, 219}));
  EXPECT_TRUE(controller().canStep());
  EXPECT_TRUE(movesWithin({1}));

  // The search time exceeds the waiting time, so no rest remains. The move still needs two frames,
  // one to pick it up and one for the timer.
  controller().think(2, 600ms, 440ms);
  EXPECT_FALSE(movesWithin({0}));
  EXPECT_TRUE(movesWithin({0}));
  EXPECT_FALSE(movesWithin({1000, 1000}));
}

TEST_F(Thinking, NoTimeAtAllStillGivesAMove) {
  startGame();
  controller().think(1, 0ms, 0ms);
  controller().waitForSearches();
  EXPECT_TRUE(movesWithin({0, 0}));
}

TEST_F(Thinking, ANewerRequestReplacesTheOlder) {
  startGame();
  controller().think(1, 1ms, 1ms);
  controller().think(1, 1ms, 101ms);
  controller().waitForSearches();
  EXPECT_FALSE(movesWithin({0, 99}));
  // The second request has a rest of 101 - 1 = 100 ms, so 99 + 1 shows that its timer counts and
  // not the first one's.
  EXPECT_TRUE(movesWithin({1}));

  // Even if the older one's move is already waiting in the timer.
  controller().think(2, 1ms, 11ms);
  controller().waitForSearches();
  EXPECT_FALSE(movesWithin({0, 5}));
  controller().think(2, 1ms, 101ms);
  controller().waitForSearches();
  EXPECT_FALSE(movesWithin({0, 99}));
  EXPECT_TRUE(movesWithin({1}));
}

TEST_F(Thinking, AMoveNeverReachesAnotherState) {
  const std::function<void()> interruptions[] = {
      [] { controller().undo(); },
      [] { controller().redo(); },
      [] { controller().pass(); },
      [] { controller().demoGame(quietDeal()); },
      [] { controller().loadGame(state()); },
      [] { manager().resetController(); },
  };
  // While it is searched, just after it has arrived, and while it waits in the timer.
  for (const int framesBefore : {0, 1, 2}) {
    // The rest of 99 ms outlasts the two short frames of 10 ms, so the move is still pending when
    // the interruption comes. The 300 ms that follow would be ample to deliver it.
    for (const auto& interrupt : interruptions) {
      startGame();
      controller().think(1, 1ms, 100ms);
      for (int frame = 0; frame < framesBefore; ++frame) {
        controller().waitForSearches();
        advance(10);
      }
      interrupt();
      // One of the interruptions removes the controller, and then there is no search to wait for.
      if (manager().getController()) controller().waitForSearches();
      EXPECT_FALSE(movesWithin({100, 100, 100})) << &interrupt - interruptions;
    }
  }
}

TEST_F(Thinking, AGameThatCouldNeverEndIsNotSearched) {
  startGame();
  // Seat 0 now has no cards although the game is still running, and thinking must then produce no
  // move.
  state().setCollection(0, {});
  controller().think(1, 1ms, 1ms);
  controller().waitForSearches();
  EXPECT_FALSE(movesWithin({10, 10}));
}

TEST_F(Thinking, PollingDoesNotBlockOnARunningSearch) {
  manager().reset();
  std::promise<Action> answer;
  // This search blocks until the test sets the answer, which makes it certain that it is still
  // running at the first advance. If polling waited for the result, that call would hang.
  auto ai = std::make_unique<core::GenericAi<State>>(
      [move = answer.get_future().share()](const State&) { return move.get(); });
  ai->computeMove(State());
  EXPECT_TRUE(ai->isComputing());

  std::vector<Action> delivered;
  core::GenericAiPack<State> pack;
  pack.compute(
      std::move(ai), [&](const Action& move) { delivered.push_back(move); }, -1ms);
  advance(16);
  EXPECT_THAT(delivered, testing::IsEmpty());

  answer.set_value(Action(Twos));
  // Waits until the search has taken the answer; the next two frames pick it up and deliver it.
  pack.waitAll();
  advance(16);
  advance(16);
  EXPECT_THAT(delivered, testing::ElementsAre(Action(Twos)));
}

TEST_F(Thinking, FourSeatsPlayASeriesAgainstTheClock) {
  EXPECT_THAT(playSeries(2), testing::Contains("over").Times(2));
  EXPECT_NE(controller().getTotalPoints(), TotalPoints());
}

TEST_F(Thinking, ARehearsedSeriesRepeatsMoveForMove) {
  const auto rehearse = [] {
    // Each run builds its own Rehearsal from the same seed and keeps it alive while the series is
    // played. The search is bounded by iterations, so its result does not hang on the speed of the
    // machine.
    Rehearsal rehearsal(5);
    rehearsal.setSearch(Parameter::forIterations(4, 1, 30));
    return playSeries(2);
  };
  EXPECT_EQ(rehearse(), rehearse());
}

}  // namespace
}  // namespace engine_mrvk::thirteen
