/*
 * Fixes what cards cost and how a finished game shares out points. The first tests price single
 * collections and leftover hands; the later ones play short deals to the end, or trigger an
 * instant win, and read the result from the event texts, the points and the outcome. These can
 * differ: some payments appear only in events and outcome, and place points appear only in the
 * points. The expected events are in order, because the payments of the losers are announced
 * before the winner's gain.
 */
#include <gmock/gmock.h>

#include "engine/thirteen/Fragmentor.hpp"
#include "tests/engine/thirteen/Moves.hpp"

namespace engine_mrvk::thirteen {
namespace {

using points::CasinoPoints;
using points::CountCardPoints;
using testing::ElementsAre;

// Thirteen cards each, without a fragment or an instant win.
const std::string Low = "3cd 4c 5cd 6c 7cd 8c 9cd 10c Jc";
// Shares no card with Low, so both can be dealt in one game. The queens are there to beat a jack.
const std::string High = "4dh 5h 6dh 7h 8dh 9h 10dh Qsc";

struct Price {
  const char* cards;
  long long countCard;
  long long casino;
};

// In CountCard mode the twos cost 1, 2, 3 and 4 from spades to hearts, so 2dh costs 3 + 4 = 7.
// Four twos are priced as a four of a kind, also 7, and not card by card. Runs of pairs count at
// lengths three and four only; five pairs cost nothing here.
TEST(Scoring, PricesWhatIsChopped) {
  for (const Price& price : {Price{"Ah", 0, 0},
                             {"2c", 2, 1},
                             {"2dh", 7, 4},
                             {"2scd", 0, 0},
                             {"2scdh", 7, 4},
                             {"3s 4s 5s 6s", 0, 0},
                             {"3sc 4sc 5sc", 4, 2},
                             {"3sc 4sc 5sc 6sc", 11, 6},
                             {"3sc 4sc 5sc 6sc 7sc", 0, 0}}) {
    const CardList list = getCards(cards(price.cards));
    EXPECT_EQ(Evaluator<CountCardPoints>::evaluate(list), price.countCard) << price.cards;
    EXPECT_EQ(Evaluator<CasinoPoints>::evaluate(list), price.casino) << price.cards;
  }
}

// Here four twos are counted singly, 1 + 2 + 3 + 4 = 10. A hand can hold several fragments: two
// separate runs of three pairs cost 4 + 4 = 8. A four of a kind is taken out before the runs, so
// 3sc 4scdh 5sc 6sc costs 7 for the fours, although four pairs in a row would cost 11.
TEST(Scoring, PricesWhatIsLeftInAHand) {
  for (const Price& price : {Price{"3s 4sc 5sc 6s", 0, 0},
                             {"2scdh", 10, 6},
                             {"Ksc Asc 2sc", 3, 2},
                             {"3scd 4sc 5scd 6s", 4, 2},
                             {"3sc 4sc 5sc 6sc", 11, 6},
                             {"3sc 4sc 5sc 6sc 7sc 8sc", 11, 6},
                             {"3sc 4sc 5sc 6s 7sc 8sc 9sc", 8, 4},
                             {"3scdh 5sc 6sc 7sc", 11, 6},
                             {"3sc 4scdh 5sc 6sc", 7, 4}}) {
    const CardList list = getCards(cards(price.cards));
    EXPECT_EQ(Fragmentor<CountCardPoints>::evaluate(list), price.countCard) << price.cards;
    EXPECT_EQ(Fragmentor<CasinoPoints>::evaluate(list), price.casino) << price.cards;
  }
}

// The order is part of the result: twos one by one, then fours of a kind, then runs of pairs from
// the highest down. Of six pairs in a row the top four form one fragment, and the two left below
// are too short for another.
TEST(Scoring, ListsTheFragments) {
  const auto find = [](const char* hand) { return Fragmentor<CountCardPoints>::find(cards(hand)); };
  EXPECT_THAT(find("7scdh 9sc 10sc Jsc 2ch"),
              ElementsAre(cards("2c"), cards("2h"), cards("7scdh"), cards("9sc 10sc Jsc")));
  EXPECT_THAT(find("3sc 4sc 5sc 6sc 7sc 8sc"), ElementsAre(cards("5sc 6sc 7sc 8sc")));
  EXPECT_THAT(find("3sc 4sc 5sc 9sc 10sc Jsc"),
              ElementsAre(cards("9sc 10sc Jsc"), cards("3sc 4sc 5sc")));
}

// Each loser pays one point for each card left and the price of its twos. Seat 1 pays 4 + 1 + 4 =
// 9, seat 2 pays 2 and seat 3 pays 3, which gives the winner 14.
TEST(Scoring, LosersPayForTheirCardsAndTwos) {
  State state(PointMode::CountCard, hands("9sc", "3c 5s 2sh", "4sc", "6s 7s 8s"), 0);
  EXPECT_THAT(makeMoves(state, {"9sc"}),
              ElementsAre("play 0 | - | 9sc | -", "finished 0 | 1 | 0 | -",  //
                          "points 3 | 0 | 0", "points 3 | -3 | -3", "finished 3 | 4 | 0 | 6s 7s 8s",
                          "points 2 | 0 | 0", "points 2 | -2 | -2", "finished 2 | 4 | 0 | 4sc",
                          "points 1 | 0 | 0", "points 1 | -9 | -9",
                          "finished 1 | 4 | 0 | 3c 5s 2sh", "points 0 | 14 | 14", "over"));
  EXPECT_EQ(state.getFirstPlayerIndex(), 0u);
}

// With CountCard, 2h costs 1 + 4 = 5 and the lone cards 1 each, 7 in all. Going out with the
// single 3s doubles that to 14, but going out with the pair 3sc does not.
TEST(Scoring, EachModeHasItsOwnPricesAndTheThreeOfSpadesDoublesThem) {
  const struct {
    PointMode mode;
    const char* last;
    TotalPoints points;
    const char* announced;
  } cases[] = {
      {PointMode::CountCard, "3s", {14, -10, -2, -2}, "points 0 | 14 | 14"},
      {PointMode::CountCard, "3sc", {7, -5, -1, -1}, "points 0 | 7 | 7"},
      {PointMode::Score, "3c", {6, -11, -7, -7}, "points 0 | 6 | 3"},
      {PointMode::Casino, "3s", {8, -8, -6, -6}, "points 0 | 8 | 6"},
  };
  for (const auto& c : cases) {
    State state(c.mode, hands(c.last, "2h", "4s", "5s"), 0);
    // The last event is \"over\", so the one before it announces the winner's gain. In Score and
    // Casino its change is smaller than the new total, because the place points are not part of
    // it.
    EXPECT_EQ(makeMoves(state, {c.last}).rbegin()[1], c.announced);
    EXPECT_EQ(pointsOf(state), c.points);
  }
}

// Seat 1 has not played a card, so its 13 cards cost 26. The event carries that payment while the
// seat's total stays at 0; the winner still receives 26 + 1 + 1 = 28.
TEST(Scoring, AFrozenSeatPaysDoubleInTheEventAlone) {
  State state(PointMode::CountCard, hands("As", Low, "Ks", "Kc"), 0);
  EXPECT_THAT(
      makeMoves(state, {"As"}),
      ElementsAre("play 0 | - | As | -", "points 1 | 0 | 0", "points 1 | 0 | -26",
                  "finished 1 | 8 | 0 | " + Low, "finished 0 | 7 | 0 | -", "points 3 | 0 | 0",
                  "points 3 | -1 | -1", "finished 3 | 4 | 0 | Kc", "points 2 | 0 | 0",
                  "points 2 | -1 | -1", "finished 2 | 4 | 0 | Ks", "points 0 | 28 | 28", "over"));
}

// Seat 2 passed on the jack although its queens beat it. It therefore pays 26 for itself and 26
// for seat 1, this time out of its own points, and seat 1 pays nothing.
TEST(Scoring, AFrozenSeatThatHeldBackPaysForAllTheFrozenAndLeadsNext) {
  State state(PointMode::CountCard, hands("Jh As", Low, High, "Ks"), 0);
  EXPECT_THAT(
      makeMoves(state, {"Jh", "", "", "", "As"}),
      ElementsAre("play 0 | - | As | -", "points 2 | 0 | 0", "points 1 | 0 | 0",
                  "points 2 | -52 | -52", "finished 2 | 9 | 0 | " + High,
                  "finished 1 | 8 | 0 | " + Low, "finished 0 | 7 | 0 | -", "points 3 | 0 | 0",
                  "points 3 | -1 | -1", "finished 3 | 4 | 0 | Ks", "points 0 | 53 | 53", "over"));
  EXPECT_EQ(state.getFirstPlayerIndex(), 2u);

  // Here seat 2 is the only frozen seat, so there is nobody else to pay for and it gets the
  // ordinary Frozen ranking.
  State alone(PointMode::CountCard, hands("Jh As", "3s", High, "Ks"), 0);
  makeMoves(alone, {"Jh", "", "", "", "As"});
  EXPECT_EQ(alone.getRanking(2), PlayerRanking::Frozen);
}

// The money that a game moves, which is what the events carry: the points, less the place points
// that no event announces, and with the penalties that only the events carry.
TEST(Scoring, TheOutcomeIsWhatTheEventsPay) {
  const auto outcomeOf = [](const State& state) {
    TotalPoints outcome;
    for (const unsigned seat : Seats) outcome[seat] = state.getOutcome(seat);
    return outcome;
  };
  const struct {
    PointMode mode;
    Hands hands;
    std::initializer_list<const char*> moves;
    TotalPoints points;
    TotalPoints outcome;
  } cases[] = {
      {PointMode::CountCard,
       hands("As", Low, "Ks", "Kc"),
       {"As"},
       {28, 0, -1, -1},
       {28, -26, -1, -1}},
      // Going out first earns place points, which the winner keeps out of what it is paid.
      {PointMode::Score, hands("3c", "2h", "4s", "5s"), {"3c"}, {6, -11, -7, -7}, {3, -11, -7, -7}},
      {PointMode::Casino, hands("3s", "2h", "4s", "5s"), {"3s"}, {8, -8, -6, -6}, {6, -8, -6, -6}},
      {PointMode::Score, hands("As", Low, "Ks", "Kc"), {"As"}, {28, -6, -7, -7}, {28, -32, -7, -7}},
      {PointMode::Casino,
       hands("As", Low, "Ks", "Kc"),
       {"As"},
       {28, -4, -5, -5},
       {28, -30, -5, -5}},
      // The seat that pays for both frozen seats has it in its points; the other pays nothing.
      {PointMode::CountCard,
       hands("Jh As", Low, High, "Ks"),
       {"Jh", "", "", "", "As"},
       {53, 0, -52, -1},
       {53, 0, -52, -1}},
  };
  for (const auto& c : cases) {
    State state(c.mode, c.hands, 0);
    // No events are collected here, so the outcome has to come from the state alone.
    for (const char* move : c.moves) state.applyAction(Action(cards(move)));
    EXPECT_EQ(pointsOf(state), c.points);
    EXPECT_EQ(outcomeOf(state), c.outcome);
  }

  // Three modes, three relations between points and outcome. CountCard leaves the points at zero,
  // and the outcome holds the payments: 13 for Low, 4 + 10 for the four twos and 1 for the three.
  // In Score the two agree. In Casino the losers' points drop by one each, but the outcome shows
  // only the winner's 3.
  State instant(PointMode::CountCard, hands(Low, "2scdh", "3s", "Kscdh Ascdh"), 2);
  instant.checkInstantWin(false, 2);
  EXPECT_EQ(pointsOf(instant), (TotalPoints{0, 0, 0, 0}));
  EXPECT_EQ(outcomeOf(instant), (TotalPoints{-13, -14, -1, 28}));
  State scored(PointMode::Score, hands(Low, "2scdh", "3s", "Kscdh Ascdh"), 2);
  scored.checkInstantWin(false, 2);
  EXPECT_EQ(outcomeOf(scored), pointsOf(scored));
  State casino(PointMode::Casino, hands(Low, "2scdh", "3s", "Kscdh Ascdh"), 2);
  casino.checkInstantWin(false, 2);
  EXPECT_EQ(pointsOf(casino), (TotalPoints{-1, -1, -1, 3}));
  EXPECT_EQ(outcomeOf(casino), (TotalPoints{0, 0, 0, 3}));
}

// Seats 1 and 3 both hold an instant win. The search starts at seat 2 and goes upwards, so seat 3
// is reached first and seat 1 pays like any other loser. Afterwards no seat is set to lead the
// next game.
TEST(Scoring, TheFirstInstantWinFromTheLeaderTakesTheGame) {
  State state(PointMode::CountCard, hands(Low, "2scdh", "3s", "Kscdh Ascdh"), 2);
  core::EventVector events;
  state.checkInstantWin(false, 2, &events);
  EXPECT_THAT(textOf(events),
              ElementsAre("finished 3 | 5 | 8 | Kscdh Ascdh",  //
                          "points 2 | 0 | 0", "points 2 | 0 | -1", "finished 2 | 6 | 8 | 3s",
                          "points 1 | 0 | 0", "points 1 | 0 | -14", "finished 1 | 6 | 8 | 2scdh",
                          "points 0 | 0 | 0", "points 0 | 0 | -13", "finished 0 | 6 | 8 | " + Low,
                          "points 3 | 0 | 28", "over"));
  EXPECT_EQ(state.getFirstPlayerIndex(), NoPlayer);
}

// Six pairs with a gap earn a flat 6 in Score. Six in a row also collect the losers' fragments: 4
// for 2h and 7 for the four kings, so 6 + 4 + 7 = 17. In Casino each loser pays 1 besides its
// fragments: 3 + 5 + 1 = 9.
TEST(Scoring, WhereRankingsPayOnlySixConsecutivePairsCollectFragments) {
  const char* sixInARow = "3sc 4sc 5sc 6sc 7sc 8sc";
  const struct {
    PointMode mode;
    const char* winner;
    TotalPoints points;
  } cases[] = {
      {PointMode::Score, "3sc 4sc 5sc 6sc 7sc 9sc", {0, 6, 0, 0}},
      {PointMode::Score, sixInARow, {-4, 17, -7, 0}},
      {PointMode::Casino, sixInARow, {-3, 9, -5, -1}},
  };
  for (const auto& c : cases) {
    State state(c.mode, hands("2h", c.winner, "Kscdh", "As"), 0);
    core::EventVector events;
    state.checkInstantWin(false, 0, &events);
    const std::string gain = std::to_string(c.points[1]);
    EXPECT_EQ(textOf(events).rbegin()[1], "points 1 | " + gain + " | " + gain);
    EXPECT_EQ(pointsOf(state), c.points);
  }
}

}  // namespace
}  // namespace engine_mrvk::thirteen
