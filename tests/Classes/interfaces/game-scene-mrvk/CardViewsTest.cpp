/*
 * Checks the pieces the table is drawn with, apart from a full game: single cards and their reuse,
 * the layout of a row, the piles in the middle, the points label, and the sound and weight of a
 * play. The CardViews fixture launches the game and shows an empty scene, to which showRow adds
 * rows of cards written as text. The PlayImpacts test needs no scene, as it calls getPlayImpact
 * directly.
 */
#include <gmock/gmock.h>

#include "Classes/interfaces/game-scene-mrvk/nodes/PlayCardContainer_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/PlaySounds.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/PointsLabel_MRVK.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "tests/support/game/TableTest.hpp"

namespace {

using namespace morvantelisk;
using namespace testing;
using thirteen::cards;
using thirteen::hands;
using thirteen::textOf;

class CardViews : public support::TableTest {
protected:
  CardViews() {
    launch();
    showEmptyScene();
  }

  // The row becomes a child of the running scene, so the fixture's empty scene must already be
  // showing; callers get a plain pointer to it.
  static CardSpriteCollection_MRVK* showRow(std::string_view text) {
    auto* row = CardSpriteCollection_MRVK::create();
    row->setAnchorPoint(stage::anchor::Center);
    row->setCardCollection(cards(text));
    stage::director().getRunningScene()->addChild(row);
    return row;
  }

  // Rearranging with a duration of 0 puts the cards in place at once, so their positions can be
  // read without running a frame.
  static std::vector<float> places(CardSpriteCollection_MRVK& row) {
    row.rearrange(0);
    std::vector<float> xs;
    for (const auto* sprite : row.getCardSprites()) xs.push_back(sprite->getPosition().x);
    return xs;
  }
};

TEST_F(CardViews, ACardFollowsItsStateAndTheChosenStyles) {
  CardSprite_MRVK* card = showRow("10d")->getCardSprites().front();
  EXPECT_TRUE(showsFrame(card, "big-icon-10-2.png"));
  card->setSelected(true);
  // The style changes while the card is on screen, and the card must follow without being dealt
  // again. Its one child comes with being selected and has to go once the card is face down.
  qv::set<data::CardFrontStyle>(1);
  EXPECT_TRUE(showsFrame(card, "classic-icon-10-2.png"));
  EXPECT_EQ(card->getChildrenCount(), 1u);

  qv::set<data::CardBackStyle>(1);
  card->setState(CardState_MRVK::FaceDown);
  EXPECT_TRUE(showsFrame(card, "card-back-1.png"));
  EXPECT_EQ(card->getChildrenCount(), 0u);
}

TEST_F(CardViews, ARecycledCardComesBackPlainAndAtRest) {
  CardSpriteCollection_MRVK* row = showRow("3s 4s");
  CardSprite_MRVK* used = row->getCardSprites().front();
  used->setSelected(true);
  used->setScale(3);
  // The one-second rearrangement is cut short by the removal, so the card is given back selected,
  // enlarged and with a move under way.
  row->rearrange(1);
  row->removeCollection(cards("3s 4s"));

  ASSERT_EQ(CardSprite_MRVK::getSprite(), used);
  row->addCardSprite_MRVK(used);
  // Runs as long as the interrupted rearrangement, so a move left over from the card's earlier use
  // would show in its position.
  run(1);
  EXPECT_EQ(used->getPosition(), stage::Vec2{});
  EXPECT_EQ(used->getScale(), 1);
  EXPECT_EQ(used->getState(), CardState_MRVK::FaceDown);
  EXPECT_EQ(used->getChildrenCount(), 0u);
}

TEST_F(CardViews, ARowShrinksToItsWidthAndLiesAsItsAnchorSays) {
  CardSpriteCollection_MRVK& row = *showRow("3s 4s");
  // Cards are 60 wide, so two side by side have centres 60 apart. A width of 100 leaves 100 - 60 =
  // 40 between centres, giving -20 and 20; right-aligned, the last card's edge is at -30 + 30 = 0,
  // and with a left anchor the first one's is at 30 - 30 = 0.
  EXPECT_THAT(places(row), ElementsAre(-30, 30)) << "side by side, never apart";
  row.setMaxWidth(100);
  EXPECT_THAT(places(row), ElementsAre(-20, 20));
  row.rightAligned = true;
  EXPECT_THAT(places(row), ElementsAre(-70, -30));
  row.rightAligned = false;
  row.setAnchorPoint({0, 0.5f});
  EXPECT_THAT(places(row), ElementsAre(30, 70));

  row.setAnchorPoint(stage::anchor::Center);
  row.setRadius(200);
  // The spacing of 40 is now measured along an arc: 40 / 200 = 0.2 radians between cards, so each
  // is turned 0.1 radians, or 5.73 degrees, from the middle and lies 200 * sin(0.1) = 19.97 to the
  // side.
  EXPECT_THAT(places(row), ElementsAre(FloatNear(-19.97f, 0.01f), FloatNear(19.97f, 0.01f)));
  EXPECT_NEAR(row.getCardSprites()[1]->getRotation(), 5.73, 0.01);

  row.arrangeCard(row.getCardSprites()[1], row.getCardSprites()[0]);
  EXPECT_EQ(textOf(row.getCardSprites()[0]->getCard()), "4s");
}

TEST_F(CardViews, TheMiddleKeepsThePlayBeforeTheLastInGrey) {
  openTableAt(hands("4s Ah", "3c", "3d", "3h"));
  auto& middle = *find<PlayCardContainer_MRVK>("deck");
  // Three plays leave two piles: 5s is gone, 6s is grey and 7s has its full colour. Each run of
  // 0.15 outlasts the 0.12 passed to playCollection.
  for (const char* play : {"5s", "6s", "7s"}) {
    middle.playCollection(1, cards(play), 0.12f, false);
    run(0.15f);
    eventQueue().clearEvents();  // The lead would clear the table.
  }
  ASSERT_EQ(piles().size(), 2u);
  EXPECT_EQ(textOf(piles()[0]->getCollection()), "6s");
  EXPECT_EQ(piles()[0]->getColor(), (stage::Color{150, 150, 150}));
  EXPECT_EQ(piles()[1]->getColor(), stage::colors::White);
}

TEST_F(CardViews, PointsAreSignedAndGroupedByDots) {
  auto* label = PointsLabel_MRVK::create();
  // LLONG_MIN is the edge case, because its positive counterpart does not fit in a long long. Zero
  // takes a plus sign but, as checked below, not the yellow of a gain.
  const std::pair<long long, const char*> cases[] = {{0, "+0"},
                                                     {999, "+999"},
                                                     {-1'234'567, "-1.234.567"},
                                                     {LLONG_MIN, "-9.223.372.036.854.775.808"}};
  for (const auto& [points, shown] : cases) {
    label->setPoints(points);
    EXPECT_EQ(label->getString(), shown);
    EXPECT_EQ(label->getStyle().color == stage::colors::Yellow, points > 0);
  }
}

TEST(PlayImpacts, DependOnWhatIsPlayedAndOnWhetherItLeads) {
  using enum SoundEffect;
  // An empty beaten play means that the play leads. The pair Ksc shows why both are passed: it is
  // heavy when it leads and light when it answers 6sc.
  const struct {
    const char *played, *beaten;
    SoundEffect firstSound;
    bool heavy;
  } cases[] = {
      {"2s", "As", SingleTwo, true},
      {"2sc", "", PairOfTwos, true},
      {"7scdh", "2s", FourOfAKind, true},
      {"7s", "6s", Draw, false},
      {"7scd", "6scd", BeatThis, true},
      {"Ksc", "6sc", Draw, false},
      {"Ksc", "", Draw, true},
      {"Qdh", "", Draw, false},
      {"9s 10s Jh", "", Draw, false},
      {"10s Js Qs", "", GiveUp, true},
      {"3s 4s 5s 6s 7s", "", GiveUp, true},
      {"3s 4s 5s 6s 7s 8s 9s", "", Draw, true},
  };
  for (const auto& [played, beaten, firstSound, heavy] : cases) {
    const PlayImpact impact = getPlayImpact(cards(played), cards(beaten));
    EXPECT_EQ(impact.sounds.front(), firstSound) << played;
    EXPECT_EQ(impact.heavy, heavy) << played;
  }
}

}  // namespace
