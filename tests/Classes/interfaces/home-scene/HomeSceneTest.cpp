/*
 * Walks through the home scene as a player would, from the first launch to the table and back, and
 * checks the money, the dialogs, the ads and the layout on the way. Games are opened at chosen
 * hands and left, so that home has something to continue, to fine or to forgive. Scripted ad
 * networks and a recording of the analytics stand in for the services, and the tests set their
 * readiness and call their callbacks by hand. Many buttons are double-clicked on purpose, since a
 * second click must not pay, charge or open anything twice.
 */
#include <gmock/gmock.h>

#include "Classes/common/Links.hpp"
#include "Classes/common/Money.hpp"
#include "Classes/common/dialogs/AppRateDialog.hpp"
#include "Classes/common/dialogs/InfoDialog.hpp"
#include "Classes/common/dialogs/WaitingDialog.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "Classes/interfaces/home-scene/LaunchScene.hpp"
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"
#include "Classes/interfaces/home-scene/layer/ExitDialog.hpp"
#include "Classes/interfaces/home-scene/layer/MoneyDialog.hpp"
#include "tests/support/game/HomeTest.hpp"
#include "tests/support/game/RecordingAnalytics.hpp"
#include "tests/support/game/ScriptedAds.hpp"

namespace {

using namespace morvantelisk;
using namespace testing;
using thirteen::cards;
using thirteen::hands;

class Home : public support::HomeTest {
protected:
  // The label steps aside under a dialog, and is up to date when the dialog has gone.
  static std::string moneyShown() {
    // Goes through all nodes by name, since the label has to be read even when it has stepped
    // aside. The first match is taken and must be a stage::Text, or the cast throws.
    for (stage::Node* node : allNodes()) {
      if (node->getName() == "moneyLabel") return dynamic_cast<stage::Text&>(*node).getString();
    }
    return {};
  }

  // Leaves an unfinished game behind, which gives home its continue button and makes a new game
  // cost a fine.
  void leaveAGame() {
    openTableAt(thirteen::quietDeal());
    goHome();
  }
};

// One unbroken story in which each step needs the one before: the chips claimed, the language
// chosen and the game left must all survive the quit and the second launch.
TEST_F(Home, ANewcomerClaimsSwitchesToEnglishPlaysQuitsAndContinues) {
  launch();
  setFrameTime(0.04f);
  run(1.9f);
  EXPECT_TRUE(find<LaunchScene>());
  awaitScene<HomeScene>();
  EXPECT_EQ(qv::get<data::LaunchesSinceInterstitial>(), 0u);
  press("btnReceive");
  EXPECT_EQ(moneyShown(), "150K");
  EXPECT_FALSE(find("buttonContinue"));
  // With no game to continue, the play button has the row to itself and stands in the middle.
  EXPECT_EQ(centerOf(*find("buttonPlay")).x, stage::windowSize().width / 2);

  // The order matters: the first four open the settings, switch the language and close them again,
  // and the last two lead to the stake chooser, where "playButton" is found.
  for (const char* button : {"menuButton", "settingsMenuButton", "toggleLanguageButton",
                             "closeButton", "buttonPlay", "level1Button"}) {
    press(button);
  }
  rehearsal.fixNextDeal(thirteen::quietDeal());
  tap("playButton");
  awaitScene<GameScene_MRVK>();
  waitForTurn();
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"PLAY", "You", "2K"}));
  // A rank followed by several suits names several cards, so this is the pair of 3s and 3h.
  playCards(cards("3sh"));
  waitForTurn();
  const State left = currentState();

  tap("backButton");
  awaitScene<HomeScene>();
  pressBack();
  run(0.3f);
  tapText("exit_yes");
  EXPECT_TRUE(stage::director().hasEnded());

  launch();
  awaitScene<HomeScene>();
  // The second click must neither open a second table nor disturb the game being restored, whose
  // state is compared below.
  doubleClick(find("buttonContinue"));
  awaitScene<GameScene_MRVK>();
  waitForTurn();
  EXPECT_TRUE(currentState() == left);
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"PASS", "150K", "2K"}));
  expectViewsMatchState();
}

TEST_F(Home, AbandoningAGameCostsTenStakesOnceAndNeverMoreThanThereIs) {
  // At level 2 a stake is 5,000 and the fine 50,000. From 100,000 that leaves 50,000; from 7,000
  // it takes only the 7,000 and stops at 0.
  for (const auto& [had, keeps] : {std::pair(100'000, 50'000), std::pair(7'000, 0)}) {
    launch({.money = had});
    qv::set<data::StakeLevel>(2);
    leaveAGame();
    press("buttonPlay");
    EXPECT_TRUE(shows("info_dialog_abort_game", {"50K"}));
    // Were both clicks charged, the first case would end at 0 instead of 50,000.
    doubleClick(find("leftButton"));

    EXPECT_EQ(money(), keeps);
    // What is left decides the next dialog: stakes to choose from while there is money, new chips
    // when there is none.
    EXPECT_EQ(findAll<BettingDialog>().size(), keeps > 0 ? 1u : 0u);
    EXPECT_EQ(findAll<MoneyDialog>().size(), keeps > 0 ? 0u : 1u);
    press("closeButton");
    EXPECT_FALSE(find("buttonContinue"));
  }
}

// At 1,000 chips and a stake of 1K, a two that four sevens chop costs 4K as the round closes.
class Debts : public Home {
protected:
  // Ends at the table with the user at -3,000 and the game still in play. Callers need exactly
  // that, since a debt lives only until the table is left or the game starts again.
  void runUpADebt() {
    launch({.money = 1'000});
    goHome();
    // Seat 0 leads the two and seat 1 chops it before the table opens. No other hand can beat four
    // sevens, so the user's pass closes the round, and 1,000 - 4,000 gives -3,000.
    State chopped(PointMode::CountCard, hands("2h 5s 6s", "7scdh 9s Jd", "3c 4c", "3d 4d"), 0);
    chopped.play(UserSeat, thirteen::Action(cards("2h")));
    chopped.play(1, thirteen::Action(cards("7scdh")));
    openTableAt(chopped);
    waitForTurn();
    tap("passButton");
    waitForTurn();
    ASSERT_EQ(money(), -3'000);
    EXPECT_EQ(textIn("userController", "moneyLabel"), "-3K")
        << "the table keeps the tally of its game";
  }
};

// A fine limited to the money there is would go wrong below zero: limited to -3,000, it would take
// away -3,000 and so add 3,000. The debt is therefore expected to be gone before the fine of
// 10,000 is asked for.
TEST_F(Debts, AreForgivenAsTheTableIsLeftAndNoFineTurnsThemIntoAGain) {
  runUpADebt();
  tap("backButton");
  awaitScene<HomeScene>();
  EXPECT_EQ(money(), 0);
  EXPECT_EQ(moneyShown(), "0");

  const long long beforeTheFine = money();
  press("buttonPlay");
  ASSERT_TRUE(shows("info_dialog_abort_game", {"10K"}));
  doubleClick(find("leftButton"));
  EXPECT_LE(money(), beforeTheFine);
  EXPECT_EQ(money(), 0);
  EXPECT_TRUE(find<MoneyDialog>());
}

TEST_F(Debts, ThatAKillLeftInTheSaveAreForgivenAtTheNextStart) {
  runUpADebt();
  // Read while the debt is still in the file and written back after quitting, so that whatever the
  // orderly quit saved is undone, as if the process had been killed at the table.
  const std::string killed = dataFolder.read("38KOVO.SAV");
  quit();
  dataFolder.write("38KOVO.SAV", killed);

  launch();
  // Checked before home is awaited: the debt must be gone from the launch on, not only once the
  // scene is shown.
  EXPECT_EQ(money(), 0);
  awaitScene<HomeScene>();
  EXPECT_EQ(moneyShown(), "0");
  doubleClick(find("buttonContinue"));
  awaitScene<GameScene_MRVK>();
  waitForTurn();
  // The game taken up again starts its tally from the forgiven purse and does not bring back the
  // -3K it was left with.
  EXPECT_EQ(textIn("userController", "moneyLabel"), "0");
}

TEST_F(Home, TheQuestionMayAlsoBeAnsweredByGoingOnForFree) {
  launch({.money = 100'000});
  leaveAGame();
  press("buttonPlay");
  tap("rightButton");
  awaitScene<GameScene_MRVK>();
  // The same hands prove that the old game went on, and the full purse that no fine was taken for
  // it.
  EXPECT_EQ(currentState().getCollections(), thirteen::quietDeal());
  EXPECT_EQ(money(), 100'000);
}

TEST_F(Home, TheLowestStakeExactlyIsEnoughToChooseOneAndLessLeadsToNewChips) {
  // One chip to either side of the limit: 999 cannot pay a stake of 1,000, while 1,000 just can.
  for (const auto& [had, broke] : {std::pair(999, true), std::pair(1'000, false)}) {
    SCOPED_TRACE(had);
    launch({.money = had});
    goHome();
    ASSERT_TRUE(find("buttonPlay"));
    press("buttonPlay");
    EXPECT_EQ(findAll<MoneyDialog>().size(), broke ? 1u : 0u);
    EXPECT_EQ(findAll<BettingDialog>().size(), broke ? 0u : 1u);
  }
}

TEST_F(Home, APlayerWhoWentBrokeIsLedToNewChipsAndBackToTheTable) {
  launch({.money = 1'000});
  goHome();
  // Seat 1 is to play and goes out with its only card. The user, caught with two cards at a stake
  // of 1,000, owes 2,000 out of 1,000, so the game over button comes in place of the continue
  // button.
  openTableAt(State(PointMode::CountCard, hands("4s 5s", "Kd", "6s", "7s"), 1));
  runUntil([] { return find("gameOverButton"); });
  tap("gameOverButton");
  awaitScene<HomeScene>();
  EXPECT_EQ(moneyShown(), "0");
  EXPECT_FALSE(find("buttonContinue"));

  press("buttonPlay");
  tapText("money_dialog_play");
  run(0.3f);
  tap("playButton");
  awaitScene<GameScene_MRVK>();
  // Exactly the new chips: the 1,000 owed at the end of the game is not taken from them.
  EXPECT_EQ(money(), 10'000);
}

TEST_F(Home, AVideoPaysOnceIfItIsCompletedEvenAfterTheSceneIsGone) {
  launch({.money = 1'000});
  auto& first = support::ScriptedAds::installFirst();
  auto& second = support::ScriptedAds::installSecond();
  goHome();
  // Only with both networks empty does the player read that there is no ad. Below, the second
  // alone is ready and must be used though the first has nothing.
  first.videoReady = second.videoReady = false;
  press("freeChipButton");
  EXPECT_TRUE(shows("info_dialog_no_ads"));
  press("leftButton");

  second.videoReady = true;
  // Asks for a video and returns the callback that ends it: true for one watched to the end, false
  // for one broken off. The list is emptied first, so its size shows that the double click asked
  // once. The callback is returned by value and outlives the next clearing.
  const auto watch = [&] {
    second.videos.clear();
    doubleClick(find("freeChipButton"));
    EXPECT_EQ(second.videos.size(), 1u);
    EXPECT_TRUE(find<WaitingDialog>());
    return second.videos.at(0);
  };
  // Broken off: the waiting dialog closes, nothing is paid, and no message follows.
  watch()(false);
  run(0.3f);
  EXPECT_FALSE(find<qv::dialog::Dialog>());

  watch()(true);
  run(0.3f);
  EXPECT_EQ(moneyShown(), "51K");
  EXPECT_TRUE(shows("received_money_with_amount", {"50K"}));
  press("leftButton");

  const auto late = watch();
  // The scene that asked for the video is gone before the answer comes. The callback must still
  // pay, 51,000 + 50,000, without touching the scene or opening a dialog.
  showEmptyScene();
  late(true);
  run(0.3f);
  EXPECT_EQ(money(), 101'000);
  EXPECT_FALSE(find<qv::dialog::Dialog>());
}

TEST_F(Home, EachButtonReportsAndOpensOneDialogAndTheBannerComesBack) {
  launch();
  const auto& network = support::ScriptedAds::installFirst();
  const auto& reports = support::RecordingAnalytics::install();
  goHome();
  for (const auto& [button, action] :
       {std::pair("buttonPlay", "Casino button"), std::pair("dailyRewardButton", "Daily Reward"),
        std::pair("moreGamesButton", "More games button")}) {
    // From the second pass on, this shows that closing the dialog before has brought the banner
    // back.
    EXPECT_TRUE(network.bannerShown);
    doubleClick(find(button));
    EXPECT_EQ(findAll<qv::dialog::Dialog>().size(), 1u) << button;
    EXPECT_THAT(reports, Contains(std::string("Home scene/") + action).Times(1));
    // The banner stays only under the dialog of more games; the other two must hide it.
    EXPECT_EQ(network.bannerShown, shows("more_games_title")) << button;
    press("closeButton");
  }

  pressBack();
  run(0.3f);
  EXPECT_TRUE(find<ExitDialog>());
  pressBack();
  run(0.3f);
  // The second press of back closes the exit dialog and must not count as a yes.
  EXPECT_FALSE(find<ExitDialog>() || stage::director().hasEnded());
}

TEST_F(Home, TheTopRowMovesBelowTheBanner) {
  launch();
  auto& network = support::ScriptedAds::installFirst();
  const float windowTop = stage::windowSize().height;
  for (const float banner : {0.f, 16.f}) {
    // Set before home opens, so that the scene is laid out with this height from the start.
    network.bannerSize = {stage::windowSize().width, banner};
    goHome();
    for (const char* name : {"menuButton", "layerChip", "soundButton"}) {
      const stage::Node& node = *find(name);
      const float top = centerOf(node).y + node.getContentSize().height / 2;
      // The upper edge may lie up to 12 points below the banner. For a banner of 16 that is 16 to
      // 28 points under the window's top, and without one 0 to 12.
      EXPECT_LE(top, windowTop - banner) << name << " under a banner of " << banner;
      EXPECT_GE(top, windowTop - banner - 12) << name << " under a banner of " << banner;
    }
  }
  // The stake chooser takes the banner away, and the row, in view under it, rises to the top.
  press("buttonPlay");
  for (const char* name : {"menuButton", "layerChip", "soundButton"}) {
    // Stops the test here, since the next line follows the pointer.
    ASSERT_TRUE(find(name)) << name;
    const stage::Node& node = *find(name);
    const float top = centerOf(node).y + node.getContentSize().height / 2;
    EXPECT_LE(top, windowTop) << name;
    EXPECT_GE(top, windowTop - 12) << name << " stands lowered below nothing";
  }
}

TEST_F(Home, TheTopRowRisesWhileTheSideMenuHasTakenTheBannerAway) {
  launch();
  auto& network = support::ScriptedAds::installFirst();
  constexpr float Banner = 16;
  network.bannerSize = {stage::windowSize().width, Banner};
  goHome();
  const stage::Node& row = *find("menuButton");
  // Measured anew at each call, so the one reference to the button follows the row as it moves.
  const auto top = [&] { return centerOf(row).y + row.getContentSize().height / 2; };
  const float lowered = top();
  EXPECT_LE(lowered, stage::windowSize().height - Banner);

  press("menuButton");
  EXPECT_FALSE(network.bannerShown);
  EXPECT_EQ(top(), lowered + Banner);
  press("menuButton");
  EXPECT_TRUE(network.bannerShown);
  EXPECT_EQ(top(), lowered);

  // Folded by a touch beside it, the menu gives the banner back too.
  press("menuButton");
  tap(stage::windowSize().center());
  run(0.2f);
  EXPECT_TRUE(network.bannerShown);
  EXPECT_EQ(top(), lowered);
}

TEST_F(Home, ARatingIsAskedForAtHomeAndAfterAFirstPlaceOnceItIsDue) {
  launch();
  goHome();
  // Meets the conditions for asking: a store address, an answer that put it off, a wait begun long
  // ago and many launches. It is needed again before going home, because the prompt has been
  // answered in between.
  const auto makeDue = [] {
    Links::getInstance().setAddress(Link::StorePage, "https://store.example/thirteen");
    qv::set<data::RateAnswer>(AppRate::RemindLater);
    qv::set<data::RateWaitStart>(0);
    qv::set<data::LaunchesOfVersion>(100);
  };
  makeDue();
  // Seat 1 wins this one. The rating is due, yet it must not be asked for after a loss.
  openTableAt(State(PointMode::CountCard, hands("4s 5s", "Kd", "6s", "7s"), 1));
  waitForTurn();
  EXPECT_FALSE(find<AppRateDialog>());

  // Now the user goes out first, and the prompt comes before the continue button.
  openTableAt(hands("Ah", "4s", "6s", "9s"));
  playCards(cards("Ah"));
  waitForTurn();
  run(1);
  tapText("app_rate_remind");
  run(1.5f);
  EXPECT_TRUE(find("continueButton"));

  makeDue();
  tap("backButton");
  awaitScene<HomeScene>();
  EXPECT_TRUE(find<AppRateDialog>());
}

TEST_F(Home, HomeAndTheExitDialogFitEveryWindow) {
  // Each window shape and language starts from a left game, so home is inspected with its continue
  // button too. The occasion keeps the names of the screens apart.
  inEveryLanguageAndShape([&](const std::string& occasion) {
    leaveAGame();
    inspectScreen("home" + occasion);
    pressBack();
    run(0.3f);
    inspectScreen("exit" + occasion);
  });
}

TEST_F(Home, TheExitDialogCanMakeRoomForANativeAd) {
  launch({.shape = support::ThreeByTwo});
  goHome();
  pressBack();
  run(0.3f);
  find<ExitDialog>()->resize();
  // At two pixels a point the layout's 56 points fall short of the lowest ad.
  EXPECT_EQ(find("adsSpace")->getContentSize(), (stage::Size{280, 66}));
  // The panel grows with the space for the ad, and stays 30 points wider and 100 higher than it.
  EXPECT_EQ(find("panel")->getContentSize(), (stage::Size{310, 166}));
}

}  // namespace
