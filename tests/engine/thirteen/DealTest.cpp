/*
 * Tests how a new game is dealt: who leads, whether 3♠ must be played first, and how often seat 0
 * gets a hand from the preset tables. StateBuilder takes fixed hands or deals its own, and looks
 * at the last game, if there is one, to choose the leader. Statistical checks run under a seeded
 * Rehearsal, while the last test checks that its effect ends with its scope.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/thirteen/PresetHands.hpp"
#include "engine/thirteen/Rehearsal.hpp"
#include "engine/thirteen/StateBuilder.hpp"
#include "tests/engine/thirteen/Moves.hpp"

namespace engine_mrvk::thirteen {
namespace {

StateBuilder builder() { return StateBuilder(PointMode::CountCard); }

TEST(Deal, TheThreeOfSpadesOpensASeriesAndTheGameAfterAnInstantWin) {
  State won(PointMode::CountCard, hands("3s", "4s", "5s", "6s"), 1);
  makeMoves(won, {"4s"});
  State instant(PointMode::CountCard, hands("3s", "2scdh", "5s", "6s"), 0);
  // The constructor does not look for instant wins, so the four twos have to be settled
  // explicitly.
  instant.checkInstantWin(false, 0);

  const Hands next = hands("4s", "5s", "3s", "6s");
  const Hands withoutThree = hands("4s", "5s", "7s", "6s");
  const auto dealt = [](const Hands& hands, unsigned first, CardCollection required) {
    return State(PointMode::CountCard, hands, first, required);
  };
  EXPECT_EQ(builder().setCardCollections(next).build(), dealt(next, 2, ThreeOfSpades));
  // After an ordinary win the winner, seat 1, leads whatever it likes, although seat 2 holds 3♠.
  EXPECT_EQ(builder().setCardCollections(next).setLastState(won).build(), dealt(next, 1, {}));
  EXPECT_EQ(builder().setCardCollections(next).setLastState(instant).build(),
            dealt(next, 2, ThreeOfSpades));
  // If nobody holds 3♠, seat 0 leads and no card is required.
  EXPECT_EQ(builder().setCardCollections(withoutThree).build(), dealt(withoutThree, 0, {}));
  EXPECT_EQ(builder().setCardCollections(next).setLastState(State()).build(), dealt(next, 0, {}));
}

TEST(Deal, PlantingSwapsOnlyTheMissingCards) {
  Hands dealt = hands("3s 4s 5s 6s", "7s 8s", "9s 10s", "Js Qs Ks");
  plantHand(dealt, cards("4s 7s Js Ks"));
  // Seat 0 keeps 4♠ and trades 6♠ for 7♠, then 3♠ and 5♠ for J♠ and K♠. Every hand keeps its size,
  // and seat 2, which had no wanted card, is untouched.
  EXPECT_EQ(dealt, hands("4s 7s Js Ks", "6s 8s", "9s 10s", "3s 5s Qs"));
}

TEST(Deal, ThePresetTablesHaveTheirCharacter) {
  const auto check = [](const std::vector<CardCollection>& table, unsigned length, unsigned width,
                        double share) {
    double withRun = 0;
    double idSum = 0;
    for (const CardCollection hand : table) {
      // A failed ASSERT leaves only this lambda, and it compiles here because the lambda returns
      // void.
      ASSERT_EQ(hand.size(), HandSize);
      bool found = false;
      const auto note = [&](CardCollection) { found = true; };
      // Searching for the exact size is enough, as a longer run contains a run of this length: 5
      // cards for single runs, 3 * 2 = 6 for pairs.
      const auto size = Generator::exactly(length * width);
      width == 1 ? Generator(hand).findSequences(note, find_all_tag(), size)
                 : Generator(hand).findDoubleSequences(note, find_all_tag(), size);
      // Adds one per hand at most, however many runs were found in it.
      withRun += found;
      for (const Card card : hand) idSum += card.getId();
    }
    EXPECT_GE(std::set(table.begin(), table.end()).size(), 1000u);
    EXPECT_NEAR(withRun / table.size(), share, 0.01);
    EXPECT_GT(idSum / table.size() / HandSize, 27);  // A fair hand averages 25.5.
  };
  check(getLongRunHands(), 5, 1, 0.98);
  check(getPairRunHands(), 3, 2, 0.8);
}

TEST(Deal, AboutOneDealInFiveIsLucky) {
  const Rehearsal seeded;
  const std::set longRuns(getLongRunHands().begin(), getLongRunHands().end());
  const std::set pairRuns(getPairRunHands().begin(), getPairRunHands().end());
  constexpr int Deals = 4000;
  double fromLongRuns = 0;
  double fromPairRuns = 0;
  for (int i = 0; i < Deals; ++i) {
    // Only seat 0 is looked up, and a hand counts only if it matches a table entry card for card.
    const CardCollection hand = builder().build().getCollection(0);
    fromLongRuns += longRuns.count(hand);
    fromPairRuns += pairRuns.count(hand);
  }
  // Together 0.137 + 0.055 = 0.192 of the deals, or about 548 and 220 out of 4000.
  EXPECT_NEAR(fromLongRuns / Deals, 0.137, 0.02);
  EXPECT_NEAR(fromPairRuns / Deals, 0.055, 0.012);
}

TEST(Deal, RepeatsOnlyInARehearsal) {
  const auto rehearse = [](unsigned seed) {
    Rehearsal rehearsal(seed);
    rehearsal.fixNextDeal(quietDeal());
    EXPECT_EQ(builder().build().getCollections(), quietDeal());
    // The fixed deal is used up by now, so this one depends on the seed alone.
    return builder().build();
  };
  EXPECT_EQ(rehearse(1), rehearse(1));
  EXPECT_NE(rehearse(1), rehearse(2));

  const auto dealAfterRehearsal = [&] {
    rehearse(1);
    return builder().build();
  };
  // If the rehearsal left its seeded generator behind, both deals would continue the same sequence
  // and be equal.
  EXPECT_NE(dealAfterRehearsal(), dealAfterRehearsal());
}

}  // namespace
}  // namespace engine_mrvk::thirteen
