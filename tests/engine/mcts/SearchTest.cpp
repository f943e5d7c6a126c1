/*
 * Tests the move search from its parts up to its playing strength. The first tests check how a
 * result is credited along a path, how children are selected, how the votes of several trees are
 * merged and how hidden hands are guessed. The later ones call searchMove() on whole positions and
 * count wins or passes against a limit. A Rehearsal in scope makes random draws repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/mcts/Backpropagation.hpp"
#include "engine/mcts/MajorSelection.hpp"
#include "engine/mcts/Selection.hpp"
#include "engine/thirteen/Ai.hpp"
#include "engine/thirteen/RandomizedNodeCreator.hpp"
#include "engine/thirteen/Rehearsal.hpp"
#include "engine/thirteen/StateBuilder.hpp"
#include "tests/support/engine/CardText.hpp"

namespace engine_mrvk::thirteen {
namespace {

using namespace mcts_mrvk;
using namespace std::chrono_literals;

SearchNode rootOf(const Hands& hands) {
  return SearchNode::createRootNode(NoPlayer, Action(), State(PointMode::CountCard, hands, 0));
}

TEST(Search, EachMoveOnThePathIsCreditedToItsOwnPlayer) {
  SearchNode root = rootOf(quietDeal());
  SearchNode* bySeat0 = root.expand();
  SearchNode* bySeat1 = bySeat0->expand();

  // Not reached from the tree but built by hand: the winner gets one point for each card the
  // others still hold, 3 + 2 + 1.
  State end(PointMode::CountCard, hands("4s", "5sc 6s", "7sc", "8s"), 0);
  end.applyAction(Action(cards("4s")));  // 6, -3, -2 and -1 points.
  // Both expected rates equal (1 + x / (1 + |x|)) / 2: x = 3 gives (1 + 3/4) / 2 and x = -5 gives
  // (1 - 5/6) / 2.
  backpropagation::MaximizeRewardDifference<SearchNode, normalizer::ApproxSigmoid>().update(
      *bySeat1, end);
  EXPECT_FLOAT_EQ(bySeat0->getWinRate(), 7.0f / 8);     // Of 6 + -3.
  EXPECT_NEAR(bySeat1->getWinRate(), 1.0f / 12, 1e-6);  // Of -3 + -2.
  EXPECT_EQ(root.getVisitCount(), 1u);
  // No player moved into the root, so it counts the visit but earns nothing.
  EXPECT_EQ(root.getReward(), 0);
}

TEST(Search, ExplorationFavoursTheLessTriedMoveAndTheFinalChoiceTheBetter) {
  SearchNode root = rootOf(hands("4s 9s", "5s", "6s", "7s"));
  const selection::UpperConfidenceBound<SearchNode> bound(2);
  const auto visit = [&](SearchNode* child, int times, float value) {
    while (times-- > 0) {
      child->addReward(value);
      child->increaseVisitCount();
      // The bound depends on the parent's visits as well, so they must stay the sum of the
      // children's.
      root.increaseVisitCount();
    }
    return child;
  };
  SearchNode* worse = visit(bound.select(root), 10, 0.2f);
  // The first child has ten visits by now, yet the untried move is handed out before any bounds
  // are compared.
  SearchNode* better = visit(bound.select(root), 30, 0.8f);
  EXPECT_NE(worse->getAction(), better->getAction());

  // The bound is mean + 2 * sqrt(ln(parent visits) / visits): 0.8 + 2 * sqrt(ln 40 / 30) against
  // 0.2 + 2 * sqrt(ln 40 / 10).
  EXPECT_EQ(bound.select(root), better);  // 1.50 against 1.41.
  visit(better, 20, 0.8f);
  EXPECT_EQ(bound.select(root), worse);  // 1.48 against 1.37.
  EXPECT_EQ(selection::SelectMaxChild<SearchNode>().select(root), better);
}

TEST(Search, TheVoteTellsApartMovesThatHashAlike) {
  const Action ace(cards("As"));
  const Action king(cards("Ks"));
  // The test means something only while these two hashes collide. Counted by hash alone, the pass
  // and the aces would share one entry.
  ASSERT_EQ(ace.hash(), Action().hash());
  const parallel::MajorSelection<Action> vote(&Action::hash, std::equal_to());
  EXPECT_EQ(vote.choose({Action(), king, ace, ace}), ace);
}

TEST(Search, AGuessKeepsWhatTheSeatKnowsAndHoldsNoInstantWin) {
  const Rehearsal seeded;
  // Left to chance, seat 0 would get all four twos in one guess of seven.
  const State state(PointMode::CountCard, hands("2scd 3s 4s", "5s 6s", "2h 7s", "8s"), 1);
  std::set<CardCollection> guesses;
  for (int i = 0; i < 200; ++i) {
    const Hands guess = RandomizedNodeCreator().createNode(state).getState().getCollections();
    EXPECT_EQ(guess[1], state.getCollection(1));
    // The union has eight cards and the sizes below add up to 5 + 2 + 1, so no card is lost or
    // dealt twice.
    EXPECT_EQ(guess[0] | guess[2] | guess[3], cards("3s 4s 7s 8s 2scdh"));
    for (const unsigned seat : Seats)
      EXPECT_EQ(guess[seat].size(), state.getCollection(seat).size());
    EXPECT_FALSE(guess[0].contains(Twos));
    guesses.insert(guess[0]);
  }
  // Seat 0 can get five of eight unseen cards in 56 ways, 52 of them without all four twos.
  EXPECT_GT(guesses.size(), 30u);
}

TEST(Search, AHandEditedIntoAnInstantWinIsSimplyPlayed) {
  const State state(PointMode::CountCard, hands("2scdh", "3s", "4s", "5s"), 0);
  // With every count at zero a legal move must still come back.
  EXPECT_EQ(searchMove(state, Parameter::forIterations(0, 0, 0), 1), Action(Twos));
}

TEST(Search, TreesGrowSlowlyWithTime) {
  // Zero and negative times still give one tree, and eight times the time, from 55 to 440 ms, only
  // doubles the trees. The first pair is spelled out because the list's type is deduced from it.
  for (const auto& [time, trees] : {std::pair(-1ms, 1u), {0ms, 1}, {55ms, 4}, {440ms, 8}}) {
    EXPECT_EQ(Parameter::forTime(time).treesPerThread, trees);
  }
}

TEST(Search, BeatsThreeRandomSeats) {
  const Rehearsal seeded;
  const auto search = Parameter::forIterations(1, 20, 90);
  constexpr unsigned Games = 400;
  constexpr unsigned Searcher = 1;  // Seat 0 would have the lucky hands on its side.

  unsigned wins = 0;
  for (unsigned game = 0; game < Games; ++game) {
    State state = StateBuilder(PointMode::CountCard).build();
    while (!state.isOver()) {
      if (state.getLegalMoves(Searcher).size() > 1) {
        state.applyAction(searchMove(state, search, drawSeed()));
      } else {
        // Also plays the searcher's forced moves, where a random choice among one is the same
        // move.
        state.playRandomMove();
      }
    }
    wins += state.getCollection(Searcher).empty();
  }
  RecordProperty("wins", static_cast<int>(wins));
  // 328 wins of 400, where an equal share would be 100.
  EXPECT_GE(wins, Games * 82 / 100);
}

// A seat frozen with all thirteen cards pays for them twice over, though in count-card mode nobody
// adds that to its points. Where an opponent is close to going out, a seat that has not played yet
// must play while it can, whatever it has to give up.
TEST(Search, PlaysRatherThanBeFrozen) {
  const char* low = "3cd 4c 5cd 6c 7cd 8c 9cd 10c Jc";
  const char* high = "4dh 5h 6dh 7h 8dh 9h 10dh Qsc";
  const struct {
    Hands hands;
    unsigned first;
    const char* lead;
  } positions[] = {
      {hands("3s Kh", low, "4s 5s 6d 8s 10s Qd", "4d 6s 7s 8d 9s 10d Jd"), 0, "3s"},
      {hands("4sh Ah Kd", low, "5s 6d 8s 10s Qd", "6s 7s 8d 9s 10d Jd Ks"), 0, "4sh"},
      {hands("3s 4s 5s Jd", "6s Qd 2d 9c", high, "3c 7c 7s 8c 9s 10s"), 1, "6s"},
      {hands("3sc 4sc 5s 6s 7c 9sc Jscd Qh", "4d 5d 6d 10s Qd", "3h 5c Kc Kd Ah Ad As", "8scd Ks"),
       3, "8scd"},
  };
  constexpr unsigned RequestsEach = 10;
  const auto search = Parameter::forTime(110ms);

  unsigned passes = 0;
  for (const auto& position : positions) {
    State state(PointMode::CountCard, position.hands, position.first);
    state.applyAction(Action(cards(position.lead)));
    // Guards the table above: the seat to answer the lead must still hold all thirteen cards. In
    // the last position, for instance, it can beat 8scd only by breaking into its jacks.
    ASSERT_EQ(state.getCollection(state.getNextPlayerIndex()).size(), HandSize);
    for (unsigned seed = 0; seed < RequestsEach; ++seed) {
      passes += searchMove(state, search, seed).isPass();
    }
  }
  RecordProperty("passes", static_cast<int>(passes));
  // Two passes in 40 requests. The budget is time, so a fixed seed does not fix the answer.
  EXPECT_LE(passes, std::size(positions) * RequestsEach * 5 / 100);
}

}  // namespace
}  // namespace engine_mrvk::thirteen
