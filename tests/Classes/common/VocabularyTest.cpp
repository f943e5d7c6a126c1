#include <set>

#include "Classes/common/ActionShake.hpp"
#include "Classes/common/Conversions.hpp"
#include "Classes/common/Emotion.hpp"
#include "Classes/common/GameUtils.hpp"
#include "Classes/common/PlayerProfile.hpp"
#include "tests/support/game/GameTest.hpp"

namespace {

using namespace morvantelisk;
using namespace stage;
using Vocabulary = support::GameTest;

TEST_F(Vocabulary, EveryPersonaAndStickerHasItsPictureAndName) {
  launch();
  for (const PlayerProfile& profile : PlayerProfile::AllProfiles) {
    EXPECT_TRUE(SpriteFrame::load(profile.getSpriteFrameName()));
    EXPECT_NE(text(getDisplayNameKey(profile)), "");
  }
  EXPECT_EQ(getMultilingualNameKey({PlayerProfile::Player5, "Nobody"}), "null");

  std::set<unsigned> ids;
  for (int draw = 0; draw < 500; ++draw) {
    const int point = draw % 9 - 4;
    const Emotion& emotion = *emotions::getRandomEmotion(static_cast<signed char>(point));
    ASSERT_EQ(emotion.getEmotionPoint(), std::clamp(point, -2, 2));
    if (ids.insert(emotion.getId()).second) {
      EmotionUtils::showEmotionSprite(emotion, &director().getOverlay(), {}, 0.5f);
    }
  }
  EXPECT_EQ(director().getOverlay().getChildrenCount(), 19u);
  run(0.5f);
  EXPECT_EQ(director().getOverlay().getChildrenCount(), 0u);
}

// The seats pick a sticker by how glad they are, so each one's gladness is part of the game.
TEST(Stickers, EachHasItsPictureItsGladnessAndItsPlace) {
  using namespace emotions;
  const struct {
    const Emotion* sticker;
    const char* picture;
    int point;
  } stickers[] = {
      {Ahhh, "ahhh.png", -1},    {Angry, "angry.png", -2},        {ChongMat, "chongmat.png", -1},
      {Cry, "cry.png", -1},      {Cry_2, "cry-2.png", 1},         {Cry_3, "cry-3.png", 0},
      {GG, "gg.png", -1},        {Hehe, "hehe.png", 2},           {Hehe_2, "hehe-2.png", 2},
      {Hehe_3, "hehe-3.png", 2}, {Killyou, "killyou.png", -2},    {Killyou_2, "killyou-2.png", -1},
      {Oops, "oops.png", 0},     {Pokerface, "pokerface.png", 0}, {Pudency, "pudency.png", 1},
      {Sad, "sad.png", -1},      {Sleepy, "sleepy.png", 0},       {Stick, "stick.png", -1},
      {Sweat, "sweat.png", -1},
  };
  for (unsigned id = 0; id < std::size(stickers); ++id) {
    const auto& [sticker, picture, point] = stickers[id];
    EXPECT_EQ(sticker->getId(), id) << picture;
    EXPECT_EQ(sticker->getTextureName(), picture);
    EXPECT_EQ(sticker->getEmotionPoint(), point) << picture;
  }
}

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
  EXPECT_EQ(convertToNodeRotation(child, 0), -45);
  EXPECT_EQ(convertToAncestorRotation(child, parent, 1), 31);
  EXPECT_EQ(convertToNodeScale(child, 12), 2);
  EXPECT_EQ(convertToWorldScale(nullptr, 5), 5);
}

TEST_F(Vocabulary, AShakeJoltsItsNodeAndLeavesItAtRest) {
  launch();
  EXPECT_NEAR(ActionShake::noise(0, 0), -0.28179, 1e-5);
  EXPECT_DOUBLE_EQ(ActionShake::noise(-943, 0), ActionShake::noise(-1000, 1));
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
