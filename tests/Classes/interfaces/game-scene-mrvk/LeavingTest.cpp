/*
 * Checks that a game comes out the same when its table is replaced from inside an event handler. A
 * game is first played undisturbed to get its Outcome, then once more for each event type, with
 * another table opened during the first delivery of that event. The next table takes the game up
 * and the remaining moves are made there. Two members link the parts: `heard_` collects the events
 * of one play as text, and `left_` tells both the playing loop and the recorder that the first
 * table is gone.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>
#include <typeinfo>

#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "tests/support/engine/EventText.hpp"
#include "tests/support/game/TableTest.hpp"

namespace {

using namespace morvantelisk;
using namespace testing;
using thirteen::cards;
using thirteen::hands;

// Given to the listeners as their priority. No int is smaller, so no other listener can be given a
// lower one.
constexpr int Last = std::numeric_limits<int>::min();

// A game that a handler leaves: the table is closed, and settles, inside a delivery. Every event
// must still be heard once, and the game must end as it would have without the leaving.
class Leaving : public support::TableTest {
protected:
  struct Game {
    State start;
    std::vector<const char*> userPlays;
  };
  struct Outcome {
    Purses paid;
    unsigned wins;
    // Compares the change of all four purses and the number of wins, so one EXPECT_EQ covers the
    // whole result.
    bool operator==(const Outcome&) const = default;
  };

  // Plays `game` through, and another table is opened from inside the first delivery of an `E`.
  template <class E = void>
  Outcome play(const Game& game) {
    // Only the user's purse is read. The opponents are taken to hold OpponentsMoney when the game
    // opens, and `paid` is worked out against that.
    const Purses before{money(), OpponentsMoney, OpponentsMoney, OpponentsMoney};
    const unsigned winsBefore = qv::get<data::Wins>();
    engine_mrvk::core::StateListenerList listeners;
    hearEveryEvent<thirteen::NewGameEvent, thirteen::LeadTurnEvent, thirteen::FollowTurnEvent,
                   thirteen::PlayEvent, thirteen::PassEvent, thirteen::FinishedEvent,
                   thirteen::PointsChangedEvent, thirteen::GameOverEvent,
                   thirteen::StateLoadedEvent>(listeners);
    bool leaving = false;
    left_ = false;
    // With the default `void` no leaving listener is added, and the game is played through as the
    // reference.
    if constexpr (!std::is_void_v<E>) {
      listeners.addListener<E>(
          [&](const auto&...) {
            // The flag is raised before the scene is opened, so a further delivery of `E`, even
            // one nested inside openScene, does not open a third table.
            if (std::exchange(leaving, true)) return;
            GameScene_MRVK::openScene(false, PointMode::CountCard);
            // Set only after openScene has returned. Events delivered while the old table settles
            // inside that call are therefore still recorded and counted.
            left_ = true;
          },
          Last);
    }

    openTableAt(game.start);
    for (const char* move : game.userPlays) {
      // The harness's own waiting would look at the next table before it has a game.
      runUntil([&] { return left_ || isUsersTurn(); });
      // Checked again after the short run below, since the handler may leave during either wait,
      // and the move must then be made at the next table.
      if (left_) break;
      run(0.2f);
      if (left_) break;
      playCards(cards(move));
    }
    // A finished state is not enough, because events about the ending may still be queued, and one
    // of them may be the `E` to leave from.
    runUntil([&] { return left_ || (currentState().isOver() && !eventQueue().getNextEvent()); });
    if constexpr (!std::is_void_v<E>) {
      EXPECT_TRUE(left_);
      // The next table can be played at only when the change of scene is over.
      runUntil([] { return !stage::director().isChangingScene(); });
      step(2);
      for (const char* move : game.userPlays) {
        if (!waitForTurn()) break;
        // The moves are gone through from the start again, and those already made are skipped
        // because their cards have left the hand. After leaving behind a played Ah in {"Ah",
        // "4s"}, only 4s is played here.
        if (currentState().getCollection(UserSeat).contains(cards(move))) playCards(cards(move));
      }
    }
    EXPECT_FALSE(waitForTurn());
    run(1);
    expectHeardOnce();

    Outcome outcome{.wins = qv::get<data::Wins>() - winsBefore};
    for (const unsigned seat : Seats) outcome.paid[seat] = money(seat) - before[seat];
    return outcome;
  }

  // Leaving from inside each of `Events` in turn pays what `game` pays when nobody leaves.
  template <class... Events>
  void expectEachLeavingToPay(const Game& game, const Outcome& whole) {
    (expectLeavingToPay<Events>(game, whole), ...);
  }

private:
  template <class E>
  void expectLeavingToPay(const Game& game, const Outcome& whole) {
    EXPECT_EQ(play<E>(game), whole) << "left inside " << typeid(E).name();
  }

  static bool isUsersTurn() {
    // A finished game counts as a turn too, or the wait in play() would go on for a move that can
    // no longer come. Otherwise the queue must be empty and the button on show.
    return currentState().isOver() || (!eventQueue().getNextEvent() && find("playButton"));
  }

  template <class... Events>
  void hearEveryEvent(engine_mrvk::core::StateListenerList& listeners) {
    // Events are compared within one play only; lines kept from an earlier play would look like
    // repeats.
    heard_.clear();
    (listeners.addListener<Events>(
         [this](const auto&... arguments) {
           if (left_) return;  // The next table takes the game up, and tells it once more.
           using Arguments = typename Events::Arguments;
           // The arguments are put back into an event so that textOf can write it out. That text
           // is what tells two events apart.
           heard_.push_back(
               thirteen::textOf(engine_mrvk::core::StateEvent<Events>(Arguments(arguments...))));
         },
         Last),
     ...);
  }

  // A turn may be announced twice; all else happens once.
  void expectHeardOnce() const {
    std::set<std::string> seen;
    for (const std::string& event : heard_) {
      if (event.starts_with("lead") || event.starts_with("follow")) continue;
      // insert() reports false for a text already in the set. Two separate events with the same
      // text would fail here as well, so the games must not contain such a pair.
      EXPECT_TRUE(seen.insert(event).second)
          << event << " was heard twice in " << PrintToString(heard_);
    }
  }

  thirteen::Lines heard_;
  bool left_ = false;
};

TEST_F(Leaving, TheTableFromInsideAnyHandlerDeliversEachEventOnceAndPaysOnce) {
  launch();
  qv::set<data::RateAnswer>(AppRate::Declined);
  const Game lastPlay{State(PointMode::CountCard, hands("Ah", "4s 5s", "6s 8s", "9s"), 0), {"Ah"}};
  // No opponent can beat the ace, so all three pass and the user leads again with 4s. That yields
  // the follow turns and passes which `lastPlay`, over after one card, is not used for.
  const Game passes{State(PointMode::CountCard, hands("Ah 4s", "3c", "5s", "6s"), 0), {"Ah", "4s"}};
  const Outcome lastPlayPays = play(lastPlay);
  const Outcome passesPay = play(passes);
  EXPECT_EQ(lastPlayPays.wins, 1u);
  // The losers are left with 2, 2 and 1 cards at 1,000 a card, and the user collects the sum of
  // 5,000.
  EXPECT_THAT(lastPlayPays.paid, ElementsAre(5'000, -2'000, -2'000, -1'000));

  using namespace thirteen;
  expectEachLeavingToPay<StateLoadedEvent, LeadTurnEvent, PlayEvent, FinishedEvent,
                         PointsChangedEvent, GameOverEvent>(lastPlay, lastPlayPays);
  expectEachLeavingToPay<FollowTurnEvent, PassEvent>(passes, passesPay);
}

TEST_F(Leaving, TheTableFromInsideTheDealHearsTheDealOnceAndTheNextTableGoesOn) {
  launch();
  rehearsal.fixNextDeal(thirteen::quietDeal());
  engine_mrvk::core::StateListenerList listeners;
  int deals = 0;
  listeners.addListener<thirteen::NewGameEvent>([&](const auto&...) { ++deals; }, Last);
  // Leaves only while the count is one, so it relies on the counting listener, added first with
  // the same priority, having run already. Should the next table deal again, the count would
  // become 2 and the check below would fail.
  listeners.addListener<thirteen::NewGameEvent>(
      [&](const auto&...) {
        if (deals == 1) GameScene_MRVK::openScene(false, PointMode::CountCard);
      },
      Last);
  openTable();
  ASSERT_TRUE(runUntil([&] { return deals > 0; }));
  runUntil([] { return !stage::director().isChangingScene(); });
  step(2);
  EXPECT_TRUE(waitForTurn());
  run(1);
  EXPECT_EQ(deals, 1);
  // The next table must take up the hands already dealt. A second deal would also show in
  // GamesStarted.
  EXPECT_EQ(currentState().getCollections(), thirteen::quietDeal());
  EXPECT_EQ(qv::get<data::GamesStarted>(), 1);
}

}  // namespace
