/*
 * Plays games to their end and checks what the table then shows: banners, amounts, opened hands,
 * buttons and the purses behind them. Most tests open a laid-out position, let the game run out
 * through waitForTurn(), and then inspect the end screen through the helpers of the fixture. Seats
 * are looked up by node names built from their index, so the expected lists are in seat order with
 * the user at 0. Some tests repeat their steps in every language and screen shape, and those have
 * to set up their own state on each pass.
 */
#include <gmock/gmock.h>

#include "engine/thirteen/ThirteenController.hpp"
#include "libraries/qv-library/src/Classes/utility/NodeUtils.hpp"
#include "tests/support/game/TableTest.hpp"

namespace {

using namespace morvantelisk;
using namespace testing;
using thirteen::cards;
using thirteen::hands;
using thirteen::textOf;

class Results : public support::TableTest {
protected:
  static std::string seatName(unsigned seat) { return "player" + std::to_string(seat); }

  static std::vector<std::string> changesShown() {
    std::vector<std::string> shown;
    for (const unsigned seat : Seats) shown.push_back(textIn(seatName(seat), "pointsLabel"));
    return shown;
  }

  static void expectBanners(const std::array<const char*, SeatCount>& frames) {
    for (const unsigned seat : Seats) {
      EXPECT_TRUE(showsFrame(findIn(seatName(seat), "sprStatus"), frames[seat])) << seat;
    }
  }

  // The result is dereferenced straight away, so the seat must already show its cards.
  static CardSpriteCollection_MRVK& revealed(unsigned seat) {
    return *findIn<CardSpriteCollection_MRVK>(seatName(seat), "cardSpriteCollection");
  }

  // No hand, banner, amount, avatar or button lies on another.
  static void expectNothingCovered() {
    std::vector<std::pair<std::string, stage::Rect>> boxes;
    for (const char* name :
         {"cardSpriteCollection", "sprStatus", "pointsLabel", "avatarSprite", "continueButton",
          "bettingButton", "gameOverButton", "gameOverSprite", "dutmuSprite"}) {
      for (const stage::Node* node : findAll(name)) {
        // A node inside another of the same name is skipped, or the two would be reported as
        // covering each other.
        if (node->getParent()->getName() == name) continue;
        // A node with no width of its own is taken to be a hand, and its box is then measured with
        // a different second argument.
        const bool hand = node->getContentSize().width == 0;
        stage::Rect box = qv::getCascadeContentSize(*node, hand ? 1 : 0);
        if (node->getName() == "sprStatus") box = {{0, 14}, {120, 66}};  // below it is a mere glow
        // The boxes are in their nodes' own coordinates until here. World coordinates make boxes
        // under different parents comparable.
        boxes.emplace_back(name, node->getNodeToWorldTransform().apply(box));
      }
    }
    for (auto a = boxes.begin(); a != boxes.end(); ++a) {
      // Starting after `a` compares each pair once and never a box with itself.
      for (auto b = a + 1; b != boxes.end(); ++b) {
        const auto &p = a->second, &q = b->second;
        // The length shared along one axis, negative when there is a gap. Boxes overlap only if
        // both lengths are positive, so the smaller decides: 10 across and -5 up gives -5 and
        // passes, 10 across and 20 up gives 10 and fails. One unit of overlap is allowed.
        const float across = std::min(p.right(), q.right()) - std::max(p.origin.x, q.origin.x);
        const float up = std::min(p.top(), q.top()) - std::max(p.origin.y, q.origin.y);
        EXPECT_LE(std::min(across, up), 1)
            << a->first << PrintToString(p) << " and " << b->first << PrintToString(q);
      }
    }
  }

  void inspectEnd(const std::string& name) {
    // Gives the end display time to come up before it is captured and measured.
    run(3.5f);
    inspectScreen(name);
    expectNothingCovered();
  }
};

TEST_F(Results, AnInstantWinLaysEveryHandOpen) {
  inEveryLanguageAndShape(
      [&](const std::string& occasion) {
        // Fixed anew on every pass, since each one opens its own table and needs this deal. Seat 2
        // gets the four twos and wins before anyone plays.
        rehearsal.fixNextDeal(
            hands("3sh 4d 6c 7sh 8d 10c Jsh Qd Ac Kc", "3c 4sh 5d 7c 8sh 9d Jc Qsh Kd Ah",
                  "4c 5sh 6d 8c 9sh 10d Qc 2scdh", "3d 5c 6sh 7d 9c 10sh Jd Ksh Asd"));
        openTable();
        EXPECT_FALSE(waitForTurn());
        inspectEnd("instant-win" + occasion);
        expectBanners({"Thua.png", "Thua.png", "Toitrang.png", "Thua.png"});
        EXPECT_EQ(textOf(revealed(2).getSelectedCardCollection()), "2scdh");
        // The winning twos are not only selected but also stand at the front of the opened hand.
        EXPECT_EQ(textOf(revealed(2).getCardSprites().front()->getCard()), "2s");
        EXPECT_THAT(changesShown(), ElementsAre(StartsWith("-"), StartsWith("-"), StartsWith("+"),
                                                StartsWith("-")));
        EXPECT_EQ(findIn("player2", "clipping")->getChildrenCount(), 3u);
      },
      {.money = 9'000'000});
}

TEST_F(Results, GoingOutOnTheThreeOfSpadesPaysDoubleAndAFrozenSeatIsTurnedUp) {
  launch({.shape = support::ThreeByTwo, .money = 100'000});
  qv::set<data::RateAnswer>(AppRate::Declined);
  openTableAt(hands("3s", thirteen::textOf(thirteen::quietDeal()[1]), "6s 9s 2h", "10s"));
  playCards(cards("3s"));
  waitForTurn();
  inspectEnd("three-of-spades");

  EXPECT_TRUE(find("dutmuSprite"));
  expectBanners({"Thang.png", "Thoi.png", "Thua.png", "Thua.png"});
  // Seat 3 is left with one card, which costs 1,000 at this stake, and going out on the three of
  // spades doubles it.
  EXPECT_EQ(changesShown()[3], "-2.000");
  // The frozen seat's two is the card marked in its hand.
  EXPECT_EQ(textOf(revealed(1).getSelectedCardCollection()), "2c");
  EXPECT_EQ(revealed(1).getCardSprites().back()->getState(), CardState_MRVK::FaceUp);
  EXPECT_THAT(effectsPlayed, Contains(HasSubstr("win")));
}

TEST_F(Results, AFrozenUserWhoGoesBrokeSeesTheLossAndZeroAndCanOnlyLeave) {
  launch({.shape = support::ThreeByTwo, .money = 3'000});
  // Seat 1 leads its only card and goes out, so the user loses with a full hand and never gets a
  // turn.
  openTableAt(State(PointMode::CountCard,
                    hands(textOf(thirteen::quietDeal()[0]), "Kd", "6s 9s 2h", "10s"), 1));
  waitForTurn();
  inspectEnd("broke");

  expectBanners({"Thoi.png", "Thang.png", "Thua.png", "Thua.png"});
  EXPECT_THAT(changesShown()[0], MatchesRegex("-[0-9]+\\.000"));
  // The loss is greater than the purse can bear, and the purse stops at zero instead of going
  // negative.
  EXPECT_EQ(money(), 0);
  EXPECT_EQ(textIn("player0", "moneyLabel"), "0");
  EXPECT_TRUE(find("gameOverSprite") && find("gameOverButton"));
  EXPECT_FALSE(find("continueButton") || find("bettingButton"));
}

TEST_F(Results, MoneyThatJustCoversTheStakeGoesOnAndTheFrozenHandIsForgotten) {
  launch();
  const State neverToPlay(PointMode::CountCard,
                          hands(textOf(thirteen::quietDeal()[0]), "Kd", "6s 9s 2h", "10s"), 1);
  const long long before = money();
  openTableAt(neverToPlay);
  waitForTurn();
  // The first game serves to measure the loss. The purse is then set to that loss plus 1,000, so
  // the same game played again leaves exactly one stake: a loss of 26,000, say, would mean
  // starting with 27,000.
  qv::set<data::Money>(before - money() + 1'000, UserSeat);
  openTableAt(neverToPlay);
  waitForTurn();
  run(1);
  ASSERT_EQ(money(), 1'000);

  // Its two of spades was marked; in the next game it has the two of hearts, to be marked instead.
  Hands next = thirteen::quietDeal();
  std::swap(next[0], next[3]);
  rehearsal.fixNextDeal(next);
  tap("continueButton");
  setFrameTime(0.05f);
  // The user plays to come last while still holding a two. Checking HasFailure() ends the loop if
  // a move fails, which could otherwise repeat without end.
  while (waitForTurn() && !HasFailure()) {
    const auto moves = currentState().getLegalMoves(UserSeat);
    const bool leads = currentState().isNewRound();
    const bool frozen = currentState().getCollection(UserSeat).size() == 13;
    // A leader has to play something and takes the first legal move. A follower plays only while
    // still holding all 13 cards, so as not to end up frozen, and only if the second move exists
    // and spends no two; otherwise it passes.
    if (leads ||
        (frozen && moves.size() > 1 && !moves[1].getCollection().intersects(thirteen::Twos))) {
      playCards(moves[leads ? 0 : 1].getCollection());
    } else {
      tap("passButton");
    }
  }
  ASSERT_EQ(currentState().getRanking(UserSeat), PlayerRanking::Last);
  const CardCollection twos = currentState().getCollection(UserSeat) & thirteen::Twos;
  EXPECT_EQ(textOf(revealed(0).getSelectedCardCollection()), textOf(twos));
  // Without this the comparison above would also pass with no two in hand and nothing selected.
  EXPECT_FALSE(twos.empty());
}

TEST_F(Results, AChopIsOfferedPaidOnceAndCounted) {
  inEveryLanguageAndShape(
      [&](const std::string& occasion) {
        // Reset on each pass, since the count is expected to be exactly one below.
        qv::set<data::ChoppedTwos>(0);
        State state(PointMode::CountCard, hands("3d 5scdh 9c Kh", "4s 6s", "7s 8s", "2h Js"), 3);
        state.play(3, thirteen::Action(cards("2h")));
        openTableAt(state);
        waitForTurn();
        EXPECT_EQ(textOf(userHand().getSelectedCardCollection()), "5scdh");
        EXPECT_GT(find("specialCombinationIndicator")->getNumberOfRunningActions(), 0u);
        inspectScreen("turn" + occasion);

        tap("playButton");
        run(0.6f);
        EXPECT_TRUE(showsFrame(find("specialSprite"), "Tuquy.png"));
        inspectScreen("chop" + occasion);
        waitForTurn();
        saveScreenshot("chop-paid" + occasion);
        // Taken from the game's own points, so the test does not fix the price of a chop; the
        // check that it is above zero keeps the comparison from being empty.
        const long long gain = currentState().getPoints(UserSeat) * 1'000;
        // Only seat 3, whose two was chopped, pays for it. The other two purses stay whole.
        const Purses paid{100'000 + gain, OpponentsMoney, OpponentsMoney, OpponentsMoney - gain};
        EXPECT_GT(gain, 0);
        EXPECT_EQ(purses(), paid);
        EXPECT_EQ(qv::get<data::ChoppedTwos>(), 1u);

        // The table is closed and opened again in the middle of the game. The chop must not be
        // paid a second time, yet its gain must still be shown.
        showEmptyScene();
        openTable(false);
        waitForTurn();
        EXPECT_EQ(purses(), paid);
        EXPECT_THAT(textIn("userController", "pointsLabel"), StartsWith("+"));
      },
      {.money = 100'000});
}

TEST_F(Results, ABannerThatFollowsAnotherIsNotHiddenByItsFading) {
  launch();
  openTableAt(hands("3d 4sc 5sc 6sc 9scdh", "7s", "8s", "Js"));
  playCards(cards("9scdh"));
  waitForTurn();
  // Three pairs in a row, led after nobody could answer the nines, bring up a second banner soon
  // after the first.
  playCards(cards("4sc 5sc 6sc"));
  run(1.5f);
  EXPECT_TRUE(showsFrame(find("specialSprite"), "Badoithong.png"));
  // Only the later banner is left.
  EXPECT_EQ(findAll("clipping").size(), 1u);
}

TEST_F(Results, InScoreModeTheBoardOrdersTheSeatsByTheirPointsAndADebtIsForgiven) {
  launch({.shape = support::ThreeByTwo, .money = 1'000});
  // Seat 2 leads its only card and goes out, leaving the user among the losers.
  openTableAt(State(PointMode::Score, hands("4s 5s", "6s 2h", "Ah", "9s"), 2));
  waitForTurn();
  EXPECT_EQ(money(), 0) << "the loss of 8 points at a stake of 1K, forgiven at the game's end";
  run(3.5f);
  inspectScreen("score-mode");
  EXPECT_FALSE(find("bettingLabel") || find("avatarSprite"));

  for (const unsigned seat : Seats) {
    const std::string row = "row" + std::to_string(seat);
    const long long points = currentState().getPoints(seat);
    const auto ahead = std::ranges::count_if(Seats, [&](unsigned other) {
      // Orders by points from high to low, and equal points by the lower seat: with -8 each, seat
      // 0 stands above seat 3. The number of seats ahead gives the row, 18 units apart, so third
      // place is at -36.
      return std::pair(-currentState().getPoints(other), other) < std::pair(-points, seat);
    });
    EXPECT_EQ(find(row)->getPosition().y, -18.0f * static_cast<float>(ahead));
    EXPECT_EQ(textIn(row, "totalPointsLabel"), std::to_string(points));
    EXPECT_EQ(findIn(row, "backgroundSprite") != nullptr, seat == UserSeat);
  }
  EXPECT_THAT(textIn("row2", "changedPointsLabel"), StartsWith("+"));
  EXPECT_EQ(textIn("row0", "nameLabel"), text("player_name_me"));
}

}  // namespace
