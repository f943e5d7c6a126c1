/*
 * Plays scripted and random games on `State` and checks whose turn comes next, what a chop costs
 * and which moves are refused. A script gives the hands as text, and `makeMoves` plays its list
 * seat after seat, with an empty text for a pass; the expected events are those of the last move
 * in the list. The later tests hold `playRandomMove` against the list of moves and against `play`.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/thirteen/Rehearsal.hpp"
#include "engine/thirteen/StateBuilder.hpp"
#include "tests/engine/thirteen/Moves.hpp"

namespace engine_mrvk::thirteen {
namespace {

using testing::ElementsAre;

// Needs a game that is still running: `nextTurnEvent` gives null once it is over, and the result
// is dereferenced here.
std::string turnOf(const State& state) { return textOf(*state.nextTurnEvent()); }

TEST(Turns, ASeatThatPassedSitsOutTheRound) {
  State state(PointMode::CountCard, hands("3s 7s Ks", "4s 4c", "5s 9s 9c", "3c 3d"), 0,
              ThreeOfSpades);
  // The last argument of the constructor binds the opening move: seat 0 could also lead 7s or Ks,
  // but has to play the three of spades.
  EXPECT_THAT(state.getPossibleMoves(0), ElementsAre(Action(ThreeOfSpades)));
  EXPECT_THAT(makeMoves(state, {"3s"}), ElementsAre("play 0 | - | 3s | 7s Ks"));
  EXPECT_EQ(state.newGameEvent(), nullptr);
  // It is seat 1's turn, so seat 2 has no legal move although its 5s would beat the 3s.
  EXPECT_THAT(state.getLegalMoves(2), testing::IsEmpty());

  EXPECT_THAT(makeMoves(state, {""}), ElementsAre("pass 1 | 4sc"));
  EXPECT_THAT(makeMoves(state, {"5s", "", "7s"}), ElementsAre("play 0 | 5s | 7s | Ks"));
  // Seat 1 passed on the 3s, so the turn goes from seat 0 straight to seat 2.
  EXPECT_EQ(turnOf(state), "follow 2 | 0 | 9sc | 7s");
  makeMoves(state, {""});
  EXPECT_EQ(turnOf(state), "lead 0 | Ks");
  // The new round clears the pass, but not the duty to compensate. Seat 1 has it because its 4s
  // would have beaten the 3s; seat 3 held just threes against a 5s.
  EXPECT_FALSE(state.isPassed(1));
  EXPECT_TRUE(state.getPlayerState(1).shouldCompensate());
  EXPECT_FALSE(state.getPlayerState(3).shouldCompensate());
}

TEST(Turns, FourPairsChopOutOfTurnAndTheSeatChoppedLastPaysForAll) {
  State state(PointMode::CountCard, hands("3s 2d", "4sc 5sc 6sc 7sc Ascdh", "9scdh Ks", "3h"), 0);
  makeMoves(state, {"2d", "", "9scdh", "", ""});
  EXPECT_EQ(turnOf(state), "follow 1 | 1 | 4sc 5sc 6sc 7sc Ascdh | 9scdh");
  // Seat 1 has already passed, so its four aces are not offered, though they outrank the nines;
  // the four pairs are.
  EXPECT_THAT(state.getPossibleMoves(1), ElementsAre(Action(), Action(cards("4sc 5sc 6sc 7sc"))));

  // The copy lets the same position be played on both ways. Declined, the nines stand and seat 0
  // pays 3 for its 2d.
  State declined = state;
  EXPECT_THAT(makeMoves(declined, {""}), ElementsAre("pass 1 | 4sc 5sc 6sc 7sc Ascdh",
                                                     "points 0 | -3 | -3", "points 2 | 3 | 3"));

  // Seats 3 and 0 are asked again although they passed before. Seat 2 now pays 10, which covers
  // the 2d and its own nines, and seat 0 pays nothing.
  EXPECT_THAT(makeMoves(state, {"4sc 5sc 6sc 7sc", "", "", ""}),
              ElementsAre("pass 0 | 3s", "points 2 | -10 | -10", "points 1 | 10 | 10"));
  EXPECT_EQ(turnOf(state), "lead 1 | Ascdh");
}

TEST(Turns, ChopsArePricedByMode) {
  for (const auto& [mode, price] : {std::pair(PointMode::Score, 5), {PointMode::Casino, 3}}) {
    State state(mode, hands("3s 2s", "3c 2h", "4sc 5sc 6sc Ks", "3h"), 0);
    makeMoves(state, {"2s", "2h", "4sc 5sc 6sc"});
    while (!state.isNewRound()) state.applyAction(Action());
    // Seat 1 pays, since its 2h lay on top when the three pairs came; seat 0, whose 2s was merely
    // beaten by a higher two, pays nothing.
    EXPECT_EQ(pointsOf(state), (TotalPoints{0, -price, price, 0}));
    EXPECT_FALSE(state.isBombRound());
  }
}

TEST(Turns, NobodyPaysForTwosThatStandOrForAChopThatEndsTheGame) {
  State twos(PointMode::CountCard, hands("3s 2sc", "3c 2dh", "4s", "3h"), 0);
  // A pair of twos beaten by a higher pair of twos is no chop, so the round closes without points.
  makeMoves(twos, {"2sc", "2dh"});
  while (!twos.isNewRound()) twos.applyAction(Action());
  EXPECT_EQ(pointsOf(twos), TotalPoints());

  // The four nines are seat 1's whole hand, so the chop also ends the game. The others hold one
  // card each and pay 1 for it; the 2h adds nothing.
  State out(PointMode::CountCard, hands("3s 2h", "9scdh", "4s", "3h"), 0);
  makeMoves(out, {"2h", "9scdh"});
  EXPECT_EQ(pointsOf(out), (TotalPoints{-1, 3, -1, -1}));
}

TEST(Turns, APassOnAnEmptyTableAndAMoveAfterTheEndAreRefused) {
  State state(PointMode::CountCard, hands("3s", "4sc", "5s", "6s"), 0);
  State before = state;
  // Five passes are one more than there are seats, so a refused pass that still moved the turn on
  // would show in the comparison.
  EXPECT_THAT(makeMoves(state, {"", "", "", "", ""}), testing::IsEmpty());
  EXPECT_EQ(state, before);

  // The 3s is seat 0's last card, so this ends the game.
  makeMoves(state, {"3s"});
  before = state;
  EXPECT_THAT(makeMoves(state, {"4s", ""}), testing::IsEmpty());
  state.playRandomMove();
  EXPECT_EQ(state, before);
  EXPECT_EQ(state.nextTurnEvent(), nullptr);
}

TEST(Turns, TheRandomMoveIsUniformOverThePrunedList) {
  const Rehearsal seeded;
  const State start(PointMode::CountCard, hands("3s 4sh 5d 6c", "7s", "8s", "9s"), 0);
  const auto moves = start.getActions();
  constexpr int Expected = 2000;

  std::map<CardCollection, int> counts;
  // Each draw starts from a fresh copy, and there are 2000 draws for every listed move. The
  // standard deviation of a count is then below 45, so the tolerance of 200 leaves more than four
  // of them.
  for (unsigned i = 0; i < Expected * moves.size(); ++i) {
    State state = start;
    state.playRandomMove();
    ++counts[state.getLastCollection()];
  }
  // Has to come before the loop, whose `counts[...]` would add an entry for a move that was never
  // drawn.
  EXPECT_EQ(counts.size(), moves.size());
  for (const Action& move : moves) EXPECT_NEAR(counts[move.getCollection()], Expected, 200);
}

// The random move knows from its own list whether a pass held back a move that would have beaten
// the table; a seat that passed earlier in a bomb round works it out again.
TEST(Turns, ARandomMoveLeavesTheStateAsMakingTheSameMoveDoes) {
  const Rehearsal seeded;
  std::map<std::pair<bool, bool>, int> passes;  // By whether the seat had passed, and could beat.
  for (const PointMode mode : {PointMode::Score, PointMode::Casino, PointMode::CountCard}) {
    for (int game = 0; game < 300 && !testing::Test::HasFailure(); ++game) {
      State state = StateBuilder(mode).build();
      while (!state.isOver()) {
        const unsigned seat = state.getNextPlayerIndex();
        const PlayerState before = state.getPlayerState(seat);
        // Both copies are taken before the random move, which changes `state` in place.
        State made = state;
        state.playRandomMove();
        made.play(seat, state.getLastAction());
        ASSERT_EQ(made, state) << state.getLastAction();
        // A seat that already had to compensate is left out, since its flag could not tell what
        // this pass did.
        if (state.getLastAction().isPass() && !before.shouldCompensate()) {
          ++passes[{before.isPassed(), state.getPlayerState(seat).shouldCompensate()}];
        }
      }
    }
  }
  // Each of the four cases must have come up, or the comparison above would say nothing about it.
  for (const auto& kind : {std::pair(false, false), {false, true}, {true, false}, {true, true}}) {
    EXPECT_GT(passes[kind], 0) << kind.first << kind.second;
  }
}

TEST(Turns, EvenTheWholeDeckInOneHandHasARandomMove) {
  State state(PointMode::CountCard, {CardCollection::deck()}, 0);
  state.playRandomMove();
  EXPECT_TRUE(Checker::isCombination(state.getWinningCollection()));
}

}  // namespace
}  // namespace engine_mrvk::thirteen
