/*
 * Plays 2000 random games in each point mode and checks the state before every move and at the end
 * of every game. Listeners gather the cards played and the points paid from the events, and the
 * checks hold these records against the state, so events must be dispatched before the checks run.
 * Each move is also applied to a silent copy, which must end up equal to the controller's state.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/thirteen/Rehearsal.hpp"
#include "tests/support/engine/CardText.hpp"
#include "tests/support/engine/ControllerFixture.hpp"
#include "tests/support/engine/EventText.hpp"

namespace engine_mrvk::thirteen {
namespace {

// Plays long series of random games through the controller, and checks at every step all that must
// always hold.
class RandomGames : public ControllerFixture, public testing::WithParamInterface<PointMode> {
protected:
  RandomGames() {
    open(GetParam());
    // The played cards and the payments belong to one game and start afresh here. The balance is
    // left alone and runs on through the whole series.
    listeners_.addListener<NewGameEvent>(
        [this](auto&&...) {
          played_ = {};
          paid_ = {};
        },
        0);
    listeners_.addListener<PlayEvent>(
        [this](unsigned, CardCollection, CardCollection cards, CardCollection) {
          EXPECT_FALSE(played_.intersects(cards));
          played_ |= cards;
        },
        0);
    listeners_.addListener<PointsChangedEvent>(
        [this](unsigned seat, long long total, long long change, const State& then) {
          EXPECT_EQ(total, then.getPoints(seat));
          const bool hasLost = then.isFinished(seat) && !hasWon(then, seat);
          // A seat that has finished without winning may pay or break even, but must not gain.
          EXPECT_FALSE(hasLost && change > 0);
          balance_ += change;
          paid_[seat] += change;
        },
        0);
  }

  static bool hasWon(const State& game, unsigned seat) {
    using enum PlayerRanking;
    const PlayerRanking ranking = game.getRanking(seat);
    return ranking == First || ranking == FirstWithFrozen || ranking == InstantWinner;
  }

  // The union and the count are both needed. The union alone would hide a card held twice, and the
  // count alone would hide one card doubled while another is lost.
  void checkCards() {
    CardCollection all = played_;
    unsigned count = played_.size();
    for (const CardCollection hand : state().getCollections()) {
      all |= hand;
      count += hand.size();
    }
    ASSERT_TRUE(all == CardCollection::deck() && count == DeckSize);
  }

  void checkSaving() {
    State loaded;
    ASSERT_TRUE(loaded.load(state().save()));
    ASSERT_EQ(loaded, state());
  }

  void makeMove() {
    const State& now = state();
    const unsigned seat = now.getNextPlayerIndex();
    const auto complete = now.getPossibleMoves(seat);
    const auto pruned = now.getActions();
    ASSERT_FALSE(pruned.empty());
    for (const auto* moves : {&complete, &pruned}) {
      for (const Action& move : *moves) {
        // Every listed move, complete or pruned, must lie in the seat's hand and be accepted by
        // both the state and the controller.
        ASSERT_TRUE(now.getCollection(seat).contains(move.getCollection()) && !now.refuses(move) &&
                    controller().verify(move.getCollection()))
            << move << " against " << now.getWinningCollection();
      }
    }

    // Picks from either list about half the time, so that games also reach positions which the
    // pruned moves alone would avoid.
    const auto& moves = random_() % 2 ? complete : pruned;
    const Action move = moves[random_() % moves.size()];
    // The copy takes the same move without collecting events. The two states must match, so
    // reporting events may not change the result.
    State silent = now;
    silent.applyAction(move);
    controller().applyAction(move);
    ASSERT_EQ(silent, state());
  }

  void playGame() {
    // Between two plays each other seat passes at most once.
    for (unsigned moves = 0; moves <= DeckSize * SeatCount && !HasFailure(); ++moves) {
      // A played card has already left its hand, but enters played_ only through its event.
      // Without this dispatch checkCards would miss it.
      manager().getEventDispatcher()->dispatchEvents();
      checkCards();
      checkSaving();
      if (state().isOver()) break;
      makeMove();
    }
    ASSERT_TRUE(state().isOver());
    ASSERT_EQ(std::ranges::count_if(Seats, [](unsigned seat) { return hasWon(state(), seat); }), 1);
    // Only in CountCard mode do the changes in the events cancel out, so the running balance must
    // be back at zero after each game.
    ASSERT_TRUE(GetParam() != PointMode::CountCard || balance_ == 0);
    // What the table pays a seat is what the search counts on.
    for (const unsigned seat : Seats) {
      EXPECT_EQ(paid_[seat], state().getOutcome(seat)) << seat;
    }
  }

  // Both generators are seeded with the number of the mode, so each mode has its own fixed series.
  Rehearsal seeded_{static_cast<unsigned>(GetParam())};
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  core::StateListenerList listeners_;
  CardCollection played_;
  long long balance_ = 0;
  TotalPoints paid_{};  // In this game, by seat.
};

TEST_P(RandomGames, KeepEveryInvariant) {
  // A failed ASSERT leaves only the method it stands in, so the loops ask HasFailure themselves in
  // order to stop.
  for (int game = 0; game < 2000 && !HasFailure(); ++game) {
    SCOPED_TRACE(game);
    // Games 0, 10, 20 and so on begin a new series, and the nine after each carry on from it.
    game % 10 == 0 ? controller().newGame() : controller().continueGame();
    playGame();
  }
}

INSTANTIATE_TEST_SUITE_P(InEachMode, RandomGames,
                         testing::Values(PointMode::Score, PointMode::Casino,
                                         PointMode::CountCard));

}  // namespace
}  // namespace engine_mrvk::thirteen
