/*
 * Covers the user's own seat: the deal, picking cards by tap and slide, sorting, the suggested
 * answer, and the buttons that play or pass. The fixture launches the app before each test, and
 * the tests then open a position in which the user leads or has to answer. Input goes through
 * simulated touches or through the seat's methods. Results are read back as card text from the
 * hand on screen and from the current state, which have to agree.
 */
#include <gmock/gmock.h>

#include <set>

#include "Classes/interfaces/game-scene-mrvk/ControlPanel_MRVK.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "tests/support/game/TableTest.hpp"

namespace {

using namespace morvantelisk;
using namespace testing;
using thirteen::cards;
using thirteen::hands;
using thirteen::textOf;

class UserSeatView : public support::TableTest {
protected:
  UserSeatView() { launch(); }

  static std::string selection() { return textOf(userHand().getSelectedCardCollection()); }
  static bool canPlay() { return find<stage::Button>("playButton")->isEnabled(); }
  // Lists the cards in their order on screen with a space after each, so the expected texts end in
  // a space as well.
  static std::string order() {
    std::string text;
    for (const auto* sprite : userHand().getCardSprites()) text += textOf(sprite->getCard()) + " ";
    return text;
  }
  static stage::Vec2 edgeOf(std::size_t index) {
    // A point near the card's left edge, given in world coordinates. It moves with the card, so
    // its height also shows whether the card is raised.
    return userHand().getCardSprites().at(index)->convertToWorldSpace({4, 42});
  }

  // Seat 3 has led `table`.
  void openFollowing(std::string_view hand, std::string_view table) {
    // The extra 3h keeps seat 3 from going out with its lead, which would end the game before the
    // user could answer.
    State state(PointMode::CountCard, hands(hand, "3c", "3d", std::string(table) + " 3h"), 3);
    state.play(3, thirteen::Action(cards(table)));
    openTableAt(state);
    waitForTurn();
  }
};

TEST_F(UserSeatView, TheDealCountsUpEverySeatAndEndsWithTheUsersHand) {
  qv::set<data::Avatar>(4);
  rehearsal.fixNextDeal(thirteen::quietDeal());
  openTable();
  run(0.3f);
  saveScreenshot("dealing");
  EXPECT_EQ(textIn("player1", "counterLabel"), "");
  run(0.32f);
  // The label was empty at 0.3 seconds and now holds a number below 13, so the cards are being
  // counted up while they are dealt.
  EXPECT_THAT(std::stoi(textIn("player1", "counterLabel")), AllOf(Gt(0), Lt(13)));

  waitForTurn();
  run(1);
  inspectScreen("dealt");
  expectViewsMatchState();
  EXPECT_FALSE(find("passButton"));
  EXPECT_EQ(textIn("userController", "nameLabel"), text("player_name_me"));
  EXPECT_TRUE(showsFrame(findIn<stage::Sprite>("userController", "avatarSprite"), "avatar-5.png"));
  const std::set names{textIn("player1", "nameLabel"), textIn("player2", "nameLabel"),
                       textIn("player3", "nameLabel")};
  // A set drops duplicates, so three entries mean three different names.
  EXPECT_EQ(names.size(), 3u);

  pick(cards("4d"));
  EXPECT_FALSE(canPlay()) << "the first play needs the three of spades";
  // The two threes are a legal pair only if this pick has replaced the 4d.
  pick(cards("3sh"));
  EXPECT_TRUE(canPlay());
}

TEST_F(UserSeatView, ASlideTogglesEachCardAsItIsEnteredAndRaisesIt) {
  openTableAt(thirteen::quietDeal());
  waitForTurn();
  run(1);
  // Measured before anything is picked, as the height that the later checks compare with.
  const float restingHeight = edgeOf(0).y;
  drag(edgeOf(1), edgeOf(4), 20);
  EXPECT_EQ(selection(), "3h 4d 6c 7s");
  EXPECT_FALSE(canPlay());

  // Sliding back over cards 4 and 3 takes 7s and 6c out again.
  drag(edgeOf(4), edgeOf(3), 20);
  // This slide begins 150 units above the first card and ends on it. The card must not be toggled,
  // so 3s is missing from the selection below.
  drag(edgeOf(0) + stage::Vec2{0, 150}, edgeOf(0));
  run(0.2f);
  EXPECT_EQ(selection(), "3h 4d");
  EXPECT_NEAR(edgeOf(1).y, restingHeight + 15, 0.01);
  EXPECT_NEAR(edgeOf(4).y, restingHeight, 0.01);
}

TEST_F(UserSeatView, SortingGoesThroughSequencesPairsAndPlainOrder) {
  openTableAt(hands("3h 4cdh 8sc 9sc 10sc Jd Qd Kd", "3c", "3d", "3s"));
  // Gives the first sort something to clear; an empty selection reads as "-".
  pick(cards("3h"));
  tap("sortButton");
  EXPECT_EQ(order(), "8s 8c 9s 9c 10s 10c Jd Qd Kd 3h 4c 4d 4h ");
  EXPECT_EQ(selection(), "-");
  tap("sortButton");
  // Pairs come first and the rest follows in order. Three fours make only one pair, so 4h goes
  // among the single cards.
  EXPECT_EQ(order(), "4c 4d 8s 8c 9s 9c 10s 10c 3h 4h Jd Qd Kd ");
  tap("sortButton");
  EXPECT_EQ(order(), "3h 4c 4d 4h 8s 8c 9s 9c 10s 10c Jd Qd Kd ");
}

TEST_F(UserSeatView, TheFirstTapOfATurnPicksAWholeAnswerAndTheArrowShowsTheWay) {
  // Beside the button, on the outer side of the pair, since above it lie the cards in the middle.
  const auto pointsAt = [](const char* button) {
    const stage::Vec2 arrow = centerOf(*find("actionIndicator"));
    const stage::Vec2 target = centerOf(*find(button));
    const bool outside =
        std::string_view(button) == "playButton" ? arrow.x > target.x : arrow.x < target.x;
    // The gap from the button's edge to the middle of the arrow, negative if that point lies over
    // the button.
    const float apart = std::abs(arrow.x - target.x) - find(button)->getContentSize().width / 2;
    return arrow.y == target.y && outside && apart > 0;
  };
  openFollowing("4s 9sh Kc", "6sc");
  EXPECT_TRUE(pointsAt("playButton"));
  tapCard(cards("9h").getLowest());
  EXPECT_EQ(selection(), "9sh");
  // Only the first tap of the turn picks the whole pair. This one toggles the single card that was
  // tapped.
  tapCard(cards("9h").getLowest());
  EXPECT_EQ(selection(), "9s");

  openFollowing("4s 9sh Kc", "Asc");
  EXPECT_TRUE(pointsAt("passButton"));
  effectsPlayed.clear();
  // Long frames keep the wait cheap: 241 seconds take 964 steps instead of many thousands.
  setFrameTime(0.25f);
  run(241);
  // The user, who can only pass, is reminded exactly twice in that time, and no other effect may
  // be heard.
  EXPECT_THAT(effectsPlayed, ElementsAre(HasSubstr("lau_ba_co_luon"), HasSubstr("lau_ba_co_luon")));
}

TEST_F(UserSeatView, OnlyAChopThatBeatsTheTableIsPickedUnasked) {
  // Three pairs in a row beat one two but not a pair of them, which takes four pairs. Of two fours
  // of a kind only the one above the table's is picked. In the last case Kd would beat Qs, yet
  // nothing is picked, because that is no chop.
  const struct {
    const char *hand, *table, *picked;
  } cases[] = {
      {"4sc 5sc 6sc Kd", "2s", "4sc 5sc 6sc"},
      {"4sc 5sc 6sc Kd", "2sc", "-"},
      {"4sc 5sc 6sc 7sc Kd", "2sc", "4sc 5sc 6sc 7sc"},
      {"5scdh Jscdh", "8scdh", "Jscdh"},
      {"5scdh Kd", "8sc 9sc 10sc", "5scdh"},
      {"5scdh Kd", "Qs", "-"},
  };
  for (const auto& [hand, table, picked] : cases) {
    openFollowing(hand, table);
    EXPECT_EQ(selection(), picked) << hand << " on " << table;
  }
}

TEST_F(UserSeatView, ASecondPressOrOneBeforeTheTurnIsAnnouncedMovesForNobodyElse) {
  for (const char* button : {"passButton", "playButton"}) {
    State state(PointMode::CountCard, hands("9s Kc Ad", "10s 4c", "Js 4d", "6s 4h"), 3);
    state.play(3, thirteen::Action(cards("6s")));
    openTableAt(state);
    // Makes sure that the presses really come before the turn is announced.
    ASSERT_TRUE(eventQueue().getNextEvent()) << "the turn is still held";
    pick(cards("9s"));
    // Looked up once, because the button may be gone after the first press. The later clicks land
    // on the same spot and must not move for the next seat.
    const stage::Vec2 place = centerOf(*find(button));
    for (int press = 0; press < 3; ++press) {
      click(place);
    }
    EXPECT_EQ(currentState().getLastPlayerIndex(), UserSeat);
    run(0.4f);
    EXPECT_FALSE(find("playButton"));
    // Seat 1 is still to move, so the extra presses have neither played nor passed in its place.
    EXPECT_EQ(currentState().getNextPlayerIndex(), 1u);
    expectViewsMatchState();
  }
}

TEST_F(UserSeatView, ASeatRefusesWhatIsIllegalOrNotItsOwn) {
  openFollowing("4s 9sh Kc", "6s");
  const State before = currentState();
  const auto& user = *find<CardPlayer_MRVK>("userController");
  // One card is too low, one play is a pair against a single card, and one card is not in the
  // hand.
  EXPECT_FALSE(user.play(cards("4s")) || user.play(cards("9sh")) || user.play(cards("As")));
  EXPECT_FALSE(find<CardPlayer_MRVK>("player1")->pass());
  EXPECT_TRUE(currentState() == before);
}

TEST_F(UserSeatView, AUserWhoHasPassedIsNotBotheredAfterABomb) {
  State state(PointMode::CountCard, hands("4s 9s", "2h 5c", "3c 3d", "As 3h"), 3);
  state.play(3, thirteen::Action(cards("As")));
  // The user passes on the ace before seat 1 puts down the two, and so is out of the round when
  // the two falls.
  state.pass(0);
  state.play(1, thirteen::Action(cards("2h")));
  openTableAt(state);
  EXPECT_TRUE(findIn("userController", "handSprite"));
  EXPECT_FALSE(waitForTurn()) << "seat 1 takes the round, and goes out";
}

}  // namespace
