/*
 * Checks the small tables and helpers that the game's scenes draw on: personas, stickers, VIP
 * tiers, conversions between nodes and the shake. Stickers are tested twice, first by drawing them
 * straight from their table and then at a real table, where the points of a finished game choose
 * the mood. The remaining tests compare single calls with values worked out by hand.
 */
#include <set>

#include "Classes/common/ActionShake.hpp"
#include "Classes/common/Conversions.hpp"
#include "Classes/common/Emotion.hpp"
#include "Classes/common/GameUtils.hpp"
#include "Classes/common/PlayerProfile.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "platform/stage/core/Random.hpp"
#include "tests/support/game/TableTest.hpp"

namespace {

using namespace morvantelisk;
using namespace stage;
using Vocabulary = support::GameTest;
using StickersAtTheTable = support::TableTest;

TEST_F(Vocabulary, EveryPersonaAndStickerHasItsPictureAndName) {
  launch();
  for (const PlayerProfile& profile : PlayerProfile::AllProfiles) {
    EXPECT_TRUE(SpriteFrame::load(profile.getSpriteFrameName()));
    EXPECT_NE(text(getDisplayNameKey(profile)), "");
  }
  // A known picture with a foreign name is no persona, so the lookup answers with the text "null".
  EXPECT_EQ(getMultilingualNameKey({PlayerProfile::Player5, "Nobody"}), "null");

  std::set<unsigned> ids;
  for (int draw = 0; draw < 500; ++draw) {
    // Runs from -4 to 4 over and over, so the draws also cover changes beyond the moods, which end
    // at -2 and 2.
    const int point = draw % 9 - 4;
    const Emotion& emotion = *emotions::getRandomEmotion(static_cast<signed char>(point));
    ASSERT_EQ(emotion.getEmotionPoint(), std::clamp(point, -2, 2));
    // Each sticker is shown at its first draw alone, so the overlay's children count the different
    // ones: 2 furious, 8 for -1, 4 for 0, 2 for 1 and 3 glad make 19.
    if (ids.insert(emotion.getId()).second) {
      EmotionUtils::showEmotionSprite(emotion, &director().getOverlay(), {}, 0.5f);
    }
  }
  EXPECT_EQ(director().getOverlay().getChildrenCount(), 19u);
  // The stickers were shown for half a second and must remove themselves after it.
  run(0.5f);
  EXPECT_EQ(director().getOverlay().getChildrenCount(), 0u);
}

// After its points change a seat shows a sticker of its mood: one of these pictures, by the change.
TEST(Stickers, ASeatShowsOneThatFitsHowItsPointsChanged) {
  const std::set<std::string> furious{"angry.png", "killyou.png"};
  const std::set<std::string> glad{"hehe.png", "hehe-2.png", "hehe-3.png"};
  const std::pair<int, std::set<std::string>> moods[] = {
      {-100, furious},
      {-2, furious},
      {-1,
       {"ahhh.png", "chongmat.png", "cry.png", "gg.png", "killyou-2.png", "sad.png", "stick.png",
        "sweat.png"}},
      {0, {"cry-3.png", "oops.png", "pokerface.png", "sleepy.png"}},
      {1, {"cry-2.png", "pudency.png"}},
      {2, glad},
      {100, glad},
  };
  stage::randomEngine().seed(1);
  for (const auto& [change, pictures] : moods) {
    std::set<std::string> shown;
    // With eight pictures at most in a mood, 300 draws are ample to meet each one, and the seed
    // keeps the outcome the same on every run.
    for (int draw = 0; draw < 300; ++draw) {
      shown.insert(emotions::getRandomEmotion(static_cast<signed char>(change))->getTextureName());
    }
    EXPECT_EQ(shown, pictures) << change;
  }
}

// The user goes out and wins 5 points, from seats that lose 2, 2 and 1.
TEST_F(StickersAtTheTable, TheWinnerGrinsAndTheLosersSulkByWhatTheyLost) {
  launch();
  // With the rating already refused, its prompt cannot come up over the table.
  qv::set<data::RateAnswer>(AppRate::Declined);
  openTableAt(thirteen::hands("Ah", "4s 5s", "6s 8s", "9s"));
  playCards(thirteen::cards("Ah"));
  // The end of the game is not enough: the events still queued have to play out before the
  // stickers are looked for.
  ASSERT_TRUE(runUntil([] { return currentState().isOver() && !eventQueue().getNextEvent(); }));
  const auto shownIn = [](std::string_view seat) -> std::string {
    const Node* container = findIn(seat, "emotionContainer");
    // Exactly one sticker is expected, so a second one left in the container fails as well.
    if (!container || container->getChildrenCount() != 1) return "no sticker";
    const auto* sticker = dynamic_cast<const Sprite*>(container->getChildren().front().get());
    return sticker ? sticker->getSpriteFrame().name : "no picture";
  };
  using testing::AnyOf;
  // A gain of 5 lies beyond the last mood and counts as 2, the glad one.
  EXPECT_THAT(shownIn("player0"), AnyOf("hehe.png", "hehe-2.png", "hehe-3.png"));
  for (const char* seat : {"player1", "player2"}) {
    EXPECT_THAT(shownIn(seat), AnyOf("angry.png", "killyou.png")) << seat;
  }
  EXPECT_THAT(shownIn("player3"), AnyOf("ahhh.png", "chongmat.png", "cry.png", "gg.png",
                                        "killyou-2.png", "sad.png", "stick.png", "sweat.png"));
}

// The cases sit on both sides of a tier's edge: 6 is step 3 of tier 1 and 7 opens tier 2 at step
// 0. Past 46, the last step of tier 9, and below zero the answer is tier 10, which has an empty
// name.
TEST_F(Vocabulary, VipTablesHoldAtTheirEdges) {
  launch();
  const std::array<int, 3> cases[] = {{2, 0, 2},  {6, 1, 3},   {7, 2, 0},
                                      {46, 9, 4}, {47, 10, 0}, {-1, 10, 0}};
  for (const auto& [value, tier, step] : cases) {
    EXPECT_EQ(GameUtils::getVipInfo(value), std::pair(tier, step)) << value;
  }
  EXPECT_EQ(GameUtils::getNameVipText(9), "TITAN");
  EXPECT_EQ(GameUtils::getNameVipText(10), "");
  EXPECT_EQ(GameUtils::getColorVipText(-1), colors::White);
  EXPECT_TRUE(SpriteFrame::load(GameUtils::getSpriteRankFileName(9)));
}

TEST_F(Vocabulary, RotationAndScaleAddUpAlongTheAncestors) {
  launch();
  auto* parent = make<Node>();
  auto* child = make<Node>();
  parent->addChild(child);
  parent->setRotation(15);
  parent->setScale(2);
  child->setRotation(30);
  child->setScale(3);
  // Going into the node takes away both turns: 0 - 15 - 30 = -45.
  EXPECT_EQ(convertToNodeRotation(child, 0), -45);
  // The ancestor's own turn is left out: 1 + 30 = 31, without the parent's 15.
  EXPECT_EQ(convertToAncestorRotation(child, parent, 1), 31);
  // Divides by both scales: 12 / (2 * 3) = 2.
  EXPECT_EQ(convertToNodeScale(child, 12), 2);
  EXPECT_EQ(convertToWorldScale(nullptr, 5), 5);
}

TEST_F(Vocabulary, AShakeJoltsItsNodeAndLeavesItAtRest) {
  launch();
  EXPECT_NEAR(ActionShake::noise(0, 0), -0.28179, 1e-5);
  // One step in the second argument equals 57 in the first: -1000 + 57 = -943.
  EXPECT_DOUBLE_EQ(ActionShake::noise(-943, 0), ActionShake::noise(-1000, 1));
  // The shake keeps its full strength for the first half and then fades evenly to nothing: three
  // quarters through it is at 0.5.
  for (const auto& [time, share] :
       {std::pair{0.0f, 1.0f}, {0.5f, 1.0f}, {0.75f, 0.5f}, {1.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(ActionShake::envelope(time), share) << time;
  }
  Scene* scene = director().getRunningScene();
  scene->runAction(ActionShake::create(0.2f, 4, 4));
  step();
  EXPECT_NE(scene->getPosition(), Vec2{});
  run(0.2f);
  EXPECT_EQ(scene->getPosition(), Vec2{});
}

}  // namespace
