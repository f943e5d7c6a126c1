/*
 * Plays a list of laid-out games at the real table and checks how far the stored statistics move
 * in each. A game is either a saved State taken up in the middle or a fresh deal, and the user's
 * plays are fed in as the turns come. The app is launched once and the counters run on from game
 * to game, so a snapshot is taken before and after and only the differences are compared. A failed
 * ASSERT leaves the test, and the games after it are not played.
 */
#include <gmock/gmock.h>

#include "engine/thirteen/ThirteenController.hpp"
#include "tests/support/game/TableTest.hpp"

namespace {

using namespace morvantelisk;
using thirteen::cards;
using thirteen::hands;
using thirteen::textOf;

// What the statistics dialog and the best total show, and how many series were begun.
struct Counters {
  unsigned wins = 0, losses = 0, choppedTwos = 0, instantWins = 0;
  int bestTotal = 0, gamesStarted = 0;

  static Counters read() {
    // The values fill the fields by position, so this list must keep the order in which the fields
    // are declared.
    return {qv::get<data::Wins>(),        qv::get<data::Losses>(),
            qv::get<data::ChoppedTwos>(), qv::get<data::InstantWins>(),
            qv::get<data::BestTotal>(),   qv::get<data::GamesStarted>()};
  }
};

// A game laid out on the table: a saved one taken up, or else a new series dealt these hands.
struct Deal {
  const char* name;
  std::optional<State> saved;
  // Read only when `saved` is empty.
  Hands dealt{};
  std::vector<const char*> userPlays;
  // The expected differences. A counter that an entry does not mention stays zero, so it is
  // checked for not having moved.
  Counters moved;
};

// `state` is taken by value, so the play is made on a copy and the position passed in stays as it
// was.
State after(State state, unsigned seat, const char* played) {
  state.play(seat, thirteen::Action(cards(played)));
  return state;
}

// Kept as text so that hands() can read it back as one seat's cards. It is a full hand from which
// nothing has been played, which is what freezes a seat when the game ends.
const std::string frozenHand = textOf(thirteen::quietDeal()[0]);
constexpr int EarlierBest = 3;
// What going out first against 2 + 2 + 1 cards is worth in a series of scores.
constexpr int FirstOutScore = 8;

class GameRecords : public support::TableTest {};

TEST_F(GameRecords, EachWayAGameEndsMovesItsOwnCountersAndNoOthers) {
  const auto countCard = [](const Hands& hands, unsigned first) {
    return State(PointMode::CountCard, hands, first);
  };
  // The saved games expect gamesStarted to stay put, and only the fresh deal raises it. In the
  // chopping games the four fives are the user's whole hand, so the chop also wins; chopping a
  // four of a kind must leave choppedTwos alone, and so must having one's own two chopped.
  const std::vector<Deal> deals = {
      {.name = "goes out first",
       .saved = countCard(hands("Ah", "4s 5s", "6s 8s", "9s"), 0),
       .userPlays = {"Ah"},
       .moved = {.wins = 1}},
      {.name = "goes out first with a seat frozen",
       .saved = countCard(hands("3s", textOf(thirteen::quietDeal()[1]), "6s 9s 2h", "10s"), 0),
       .userPlays = {"3s"},
       .moved = {.wins = 1}},
      {.name = "wins at the deal",
       .dealt = hands("4c 5sh 6d 8c 9sh 10d Qc 2scdh", "3c 4sh 5d 7c 8sh 9d Jc Qsh Kd Ah",
                      "3sh 4d 6c 7sh 8d 10c Jsh Qd Ac Kc", "3d 5c 6sh 7d 9c 10sh Jd Ksh Asd"),
       .moved = {.instantWins = 1, .gamesStarted = 1}},
      {.name = "loses",
       .saved = countCard(hands("4s 5s", "Kd", "6s 9s", "10s"), 1),
       .moved = {.losses = 1}},
      {.name = "is frozen",
       .saved = countCard(hands(frozenHand, "Kd", "6s 9s 2h", "10s"), 1),
       .moved = {.losses = 1}},
      {.name = "chops a two",
       .saved = after(countCard(hands("5scdh", "4s 6s", "7s 8s", "2h Js"), 3), 3, "2h"),
       .userPlays = {"5scdh"},
       .moved = {.wins = 1, .choppedTwos = 1}},
      {.name = "chops a four of a kind",
       .saved = after(countCard(hands("5scdh", "6s 7s", "8s 9s", "4scdh Js"), 3), 3, "4scdh"),
       .userPlays = {"5scdh"},
       .moved = {.wins = 1}},
      {.name = "has a two chopped",
       .saved = countCard(hands("2h 3d", "7scdh", "8s 9s", "10s"), 0),
       .userPlays = {"2h"},
       .moved = {.losses = 1}},
      {.name = "goes out first in a series of scores",
       .saved = State(PointMode::Score, hands("Ah", "4s 5s", "6s 8s", "9s"), 0),
       .userPlays = {"Ah"},
       .moved = {.wins = 1, .bestTotal = FirstOutScore - EarlierBest}},
      {.name = "loses in a series of scores",
       .saved = State(PointMode::Score, hands("4s 5s", "Kd", "6s 9s", "10s"), 1),
       .moved = {.losses = 1}},
  };

  launch({.money = 10'000'000});
  qv::set<data::RateAnswer>(AppRate::Declined);
  for (const Deal& deal : deals) {
    SCOPED_TRACE(deal.name);
    // Set again for each game, since a won series of scores raises it. Going out first is worth 8
    // against an earlier best of 3, so the expected move is 8 - 3 = 5; the lost series must leave
    // the 3 standing.
    qv::set<data::BestTotal>(EarlierBest);
    const Counters before = Counters::read();
    if (deal.saved) {
      openTableAt(*deal.saved);
    } else {
      // The deal has to be fixed before the table opens, because opening it is what deals.
      rehearsal.fixNextDeal(deal.dealt);
      openTable();
    }
    for (const char* play : deal.userPlays) {
      ASSERT_TRUE(waitForTurn()) << "before " << play;
      playCards(cards(play));
    }
    // False means that the user gets no further turn, so the game has run to its end. The second
    // that follows gives the table time to settle before the counters are read.
    ASSERT_FALSE(waitForTurn());
    run(1);

    const Counters now = Counters::read();
    EXPECT_EQ(now.wins - before.wins, deal.moved.wins) << "wins";
    EXPECT_EQ(now.losses - before.losses, deal.moved.losses) << "losses";
    EXPECT_EQ(now.choppedTwos - before.choppedTwos, deal.moved.choppedTwos) << "chopped twos";
    EXPECT_EQ(now.instantWins - before.instantWins, deal.moved.instantWins) << "instant wins";
    EXPECT_EQ(now.bestTotal - before.bestTotal, deal.moved.bestTotal) << "best total";
    EXPECT_EQ(now.gamesStarted - before.gamesStarted, deal.moved.gamesStarted) << "games";
  }
}

}  // namespace
