/*
 * Works the menus and buttons of an open table and checks that a change takes hold where it should
 * and nowhere else. Look, language, sound, music and difficulty have to reach the running game at
 * once, while a new stake must leave the finished game's payment alone. The tests change things
 * through the same buttons a user would press, then read the nodes on screen, the mixer or the
 * purses. One of them measures a computer's pace by counting frames of fixed length.
 */
#include <gmock/gmock.h>

#include "Classes/common/widgets/BackgroundSprite.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/Pace.hpp"
#include "engine/core/StateListenerList.hpp"
#include "platform/stage/audio/Mixer.hpp"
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
  // Turns the sound off, which the silent play at the end of the test depends on.
  tap("soundNode");
  tap("changeAvatar3Button");
  press("closeButton");
  EXPECT_THAT(visibleTexts(), Contains("SORT"));  // which steps aside under a dialog
  EXPECT_TRUE(showsFrame(findIn<stage::Sprite>("userController", "avatarSprite"), "avatar-4.png"));
  saveScreenshot("table-restyled");

  // Drops what was played earlier in the test, so that only the effects of the coming play are
  // looked at.
  effectsPlayed.clear();
  playCards(cards("3sh"));
  run(1);
  EXPECT_THAT(effectsPlayed, IsEmpty());
}

// A computer thinks while its turn is held, and its move comes when the hold is over: the more it
// may think, the sooner that is, since the search has been rehearsed to take no time.
TEST_F(TableButtons, TheMusicAndTheDifficultyChangeAtTheOpenTableAtOnce) {
  constexpr int FrameMilliseconds = 10;
  launch();
  goHome();
  ASSERT_TRUE(stage::mixer().isMusicPlaying());
  qv::set<data::Difficulty>(5);
  openTableAt(hands("4s Ah", "5s 9s", "6s 10s", "7s Js"));
  waitForTurn();
  press("menuButton");
  press("settingsMenuButton");
  // From 5, the value set above, one tap goes round to 1.
  tap("changeDifficultyButton");
  ASSERT_EQ(qv::get<data::Difficulty>(), 1u);
  // Three taps in all: off, on and off again. Closing the dialog must leave the last choice in
  // force.
  tap("musicNode");
  EXPECT_FALSE(stage::mixer().isMusicPlaying());
  tap("musicNode");
  EXPECT_TRUE(stage::mixer().isMusicPlaying());
  tap("musicNode");
  press("closeButton");
  EXPECT_FALSE(stage::mixer().isMusicPlaying());

  setFrameTime(FrameMilliseconds / 1000.0f);
  bool announced = false;
  engine_mrvk::core::StateListenerList listeners;
  listeners.addListener<thirteen::FollowTurnEvent>(
      [&](unsigned player, auto...) { announced = announced || player == 1; }, 0);
  playCards(cards("4s"));
  ASSERT_TRUE(runUntil([&] { return announced; }));
  const State announcedIn = currentState();
  int frames = 0;
  // Counts frames until seat 1's move changes the state. The cap of 100 frames, one second here,
  // ends the wait if no move comes, and the comparison below then judges the count.
  for (; currentState() == announcedIn && frames < 100; ++frames) step();
  const Pace easy = Pace::compute(1, {});
  // The frames are turned into milliseconds, 10 for each, and may be off by two frames, or 20 ms.
  // The pace expected is that of difficulty 1, so a table still using the old 5 would be told by
  // its different hold.
  EXPECT_NEAR(frames * FrameMilliseconds, (easy.waiting - easy.thinking).count(),
              2 * FrameMilliseconds);
}

TEST_F(TableButtons, AStakeChosenBetweenGamesPricesTheNextOneOnly) {
  launch({.money = 100'000});
  goHome();
  openTableAt(hands("Ah", "4s 5s", "6s 8s", "9s"));
  playCards(cards("Ah"));
  // The stake can be changed only once the game has ended and its button has appeared.
  runUntil([] { return find("bettingButton"); });
  press("bettingButton");
  press("level3Button");
  press("playButton");
  EXPECT_EQ(find<stage::Text>("bettingLabel")->getString(), "10K");
  // The five cards left with the losers are paid at the old 1,000 each. At the new stake of 10K
  // they would have brought 50,000.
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
  // The real gain is 5,000 and is shown doubled for the user only. The loser's amount beside it
  // and the purse keep their true values.
  EXPECT_EQ(textIn("player0", "pointsLabel"), "+10.000");
  EXPECT_EQ(textIn("player1", "pointsLabel"), "-2.000");
  EXPECT_EQ(money(), 105'000);
}

}  // namespace
