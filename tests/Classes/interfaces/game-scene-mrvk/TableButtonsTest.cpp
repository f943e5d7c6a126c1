#include <gmock/gmock.h>

#include "Classes/common/widgets/BackgroundSprite.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "tests/support/game/HomeTest.hpp"

namespace {

using namespace morvantelisk;
using namespace testing;
using thirteen::cards;
using thirteen::hands;

using TableButtons = support::HomeTest;

TEST_F(TableButtons, EachSettingReachesTheOpenTableAtOnce) {
  launch();
  openTableAt(thirteen::quietDeal());
  waitForTurn();
  press("menuButton");
  inspectScreen("table-menu", nullptr, Guard::Buttons);
  press("settingsMenuButton");

  tap("changeBackground2Button");
  EXPECT_TRUE(showsFrame(find<BackgroundSprite>(), "background-2.jpg"));
  tap("changeCardFrontStyleButton");
  EXPECT_TRUE(showsFrame(userHand().getCardSprites().front(), "classic-icon-3-4.png"));
  tap("changeCardBackStyleButton");
  EXPECT_TRUE(showsFrame(findIn("player1", "counterBackground"), "number-bg-royal.png"));
  tap("showRemainingCardsButton");
  EXPECT_FALSE(find("counterLabel"));
  tap("toggleLanguageButton");
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"You", "Kevin"}));
  tap("soundNode");
  tap("changeAvatar3Button");
  press("closeButton");
  EXPECT_THAT(visibleTexts(), Contains("SORT"));  // which steps aside under a dialog
  EXPECT_TRUE(showsFrame(findIn<stage::Sprite>("userController", "avatarSprite"), "avatar-4.png"));
  saveScreenshot("table-restyled");

  effectsPlayed.clear();
  playCards(cards("3sh"));
  run(1);
  EXPECT_THAT(effectsPlayed, IsEmpty());
}

TEST_F(TableButtons, AStakeChosenBetweenGamesPricesTheNextOneOnly) {
  launch({.money = 100'000});
  goHome();
  openTableAt(hands("Ah", "4s 5s", "6s 8s", "9s"));
  playCards(cards("Ah"));
  runUntil([] { return find("bettingButton"); });
  press("bettingButton");
  press("level3Button");
  press("playButton");
  EXPECT_EQ(find<stage::Text>("bettingLabel")->getString(), "10K");
  EXPECT_EQ(money(), 105'000);
  EXPECT_TRUE(currentState().isOver());

  tap("continueButton");
  EXPECT_FALSE(find("bettingButton"));
  EXPECT_TRUE(find("bettingLabel"));
}

TEST_F(TableButtons, ADoubledDisplayDoesNotDoubleTheMoney) {
  launch({.money = 100'000});
  goHome();
  qv::set<data::DoubleShownChange>(true);
  openTableAt(hands("Ah", "4s 5s", "6s 8s", "9s"));
  playCards(cards("Ah"));
  waitForTurn();
  EXPECT_EQ(textIn("player0", "pointsLabel"), "+10.000");
  EXPECT_EQ(textIn("player1", "pointsLabel"), "-2.000");
  EXPECT_EQ(money(), 105'000);
}

}  // namespace
