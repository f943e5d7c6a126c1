#include <gmock/gmock.h>

#include <filesystem>

#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"
#include "Classes/interfaces/home-scene/layer/MoneyDialog.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "tests/proofs/SaveAudit.hpp"
#include "tests/support/game/HomeTest.hpp"
#include "tests/support/game/ScriptedAds.hpp"

// A kill may come between any two writes of the save. Scripted games play every step that moves
// money, and each save that they hand to the disk is held to what the player could be left with.
namespace proofs {
namespace {

using namespace morvantelisk;
using namespace testing;
using thirteen::cards;
using thirteen::hands;
using thirteen::textOf;

class EverySave : public support::HomeTest {
protected:
  EverySave() { setFrameTime(0.05f); }
  // The game writes as it closes, and the audit must still be there to see it.
  ~EverySave() override { quit(); }

  void start() {
    launch({.beforeStart = [this] { audit.attach(); }});
    qv::set<data::RateAnswer>(AppRate::Declined);
  }

  // As a kill leaves it: the save that was last put in place, and nothing written after it.
  void kill() {
    ASSERT_TRUE(Preferences::getInstance().waitForWrites());
    const std::string save = getSaveFilePath();
    std::filesystem::copy_file(save, save + ".killed");
    quit();
    std::filesystem::rename(save + ".killed", save);
  }

  // A saved game, set down by hand, and its table.
  void sitDownAt(const State& state, long long money) {
    const SaveAudit::Aside aside(audit);
    qv::set<data::Money>(money, UserSeat);
    openTableAt(state);
  }

  void finishAndGoOn() {
    ASSERT_TRUE(runUntil([] { return find("continueButton"); }));
    tap("continueButton");
  }

  // The user's two, chopped by a four of a kind.
  static State userChopped() {
    State chopped(PointMode::CountCard, hands("2h 5s 6s", "7scdh 9s Jd", "3c 4c", "3d 4d"), 0);
    chopped.play(UserSeat, thirteen::Action(cards("2h")));
    chopped.play(1, thirteen::Action(cards("7scdh")));
    return chopped;
  }

  void expectEveryStepSeenAndNoFault(const std::vector<std::string>& steps) {
    EXPECT_THAT(audit.getFaults(), IsEmpty());
    for (const std::string& step : steps) EXPECT_THAT(audit.getTally(), Contains(Key(step)));
  }

  SaveAudit audit;
};

TEST_F(EverySave, AtTheTableHoldsTheMoneyThatItsGameHasPaid) {
  start();
  goHome();

  audit.setStep("a chop of the user");
  sitDownAt(userChopped(), 1'000);
  ASSERT_TRUE(waitForTurn());
  tap("passButton");
  waitForTurn();
  EXPECT_EQ(money(), -3'000);

  audit.setStep("a chop by the user");
  State chop(PointMode::CountCard, hands("3d 5scdh 9c Kh", "4s 6s", "7s 8s", "2h Js"), 3);
  chop.play(3, thirteen::Action(cards("2h")));
  sitDownAt(chop, 100'000);
  ASSERT_TRUE(waitForTurn());
  playCards(cards("5scdh"));
  waitForTurn();
  EXPECT_GT(money(), 100'000);

  audit.setStep("a freeze");
  sitDownAt(State(PointMode::CountCard,
                  hands("3s", textOf(thirteen::quietDeal()[1]), "6s 9s 2h", "10s"), 0),
            100'000);
  ASSERT_TRUE(waitForTurn());
  playCards(cards("3s"));
  EXPECT_FALSE(waitForTurn());

  audit.setStep("an instant win");
  rehearsal.fixNextDeal(hands("4c 5sh 6d 8c 9sh 10d Qc 2scdh", "3c 4sh 5d 7c 8sh 9d Jc Qsh Kd Ah",
                              "3sh 4d 6c 7sh 8d 10c Jsh Qd Ac Kc",
                              "3d 5c 6sh 7d 9c 10sh Jd Ksh Asd"));
  finishAndGoOn();
  EXPECT_FALSE(waitForTurn());

  audit.setStep("a game to its end");
  finishAndGoOn();
  playToEnd();

  audit.setStep("a kill and Continue");
  finishAndGoOn();
  for (int move = 0; move < 3 && waitForTurn(); ++move) makeMove();
  ASSERT_TRUE(waitForTurn());
  const State left = currentState();
  kill();
  start();
  awaitScene<HomeScene>();
  ASSERT_TRUE(find("buttonContinue"));
  tap("buttonContinue");
  awaitScene<GameScene_MRVK>();
  EXPECT_TRUE(currentState() == left);
  playToEnd();

  expectEveryStepSeenAndNoFault({"new games", "moves", "games finished"});
}

// The window closes in the frame of a move, before the table has shown it: the table hands it over
// as it closes, and the move reaches the disk with all that it pays.
TEST_F(EverySave, AtTheEndHoldsWhatTheTableHadNotYetShown) {
  const auto moveAndClose = [this](CardCollection move, const char* button) {
    ASSERT_TRUE(waitForTurn());
    pick(move);
    click(centerOf(*find(button)));
    stage::director().end();
    EXPECT_EQ(app.finishWrites().untold, "");
  };
  start();
  goHome();
  audit.setStep("a pass that ends a chop's round, as the window closes");
  sitDownAt(userChopped(), 10'000);
  moveAndClose({}, "passButton");
  EXPECT_EQ(money(), 6'000);

  start();
  audit.setStep("the last card, as the window closes");
  sitDownAt(State(PointMode::CountCard, hands("3s", "4s 5s", "6s 7s", "8s 9s"), 0), 100'000);
  moveAndClose(cards("3s"), "playButton");
  EXPECT_GT(money(), 100'000);

  expectEveryStepSeenAndNoFault({"moves", "games finished"});
}

TEST_F(EverySave, AtHomeMovesTheMoneyWithAllThatGoesWithIt) {
  start();
  auto& first = support::ScriptedAds::installFirst();
  auto& second = support::ScriptedAds::installSecond();
  first.videoReady = false;

  audit.setStep("the daily reward");
  awaitScene<HomeScene>();
  ASSERT_TRUE(find<DailyRewardDialog>());
  press("btnReceive");
  advanceClock(24 * 3600);
  press("dailyRewardButton");
  press("btnReceive");
  EXPECT_EQ(money(), 100'000 + 50'000 + 60'000);

  audit.setStep("a video reward");
  press("freeChipButton");
  ASSERT_EQ(second.videos.size(), 1u);
  second.videos.back()(true);
  run(0.3f);
  press("leftButton");

  audit.setStep("a change of stake");
  press("buttonPlay");
  ASSERT_TRUE(find<BettingDialog>());
  press("level2Button");
  rehearsal.fixNextDeal(thirteen::quietDeal());
  tap("playButton");
  awaitScene<GameScene_MRVK>();
  ASSERT_TRUE(waitForTurn());
  playCards(cards("3sh"));
  waitForTurn();
  tap("backButton");
  awaitScene<HomeScene>();

  audit.setStep("giving up a saved game");
  const long long beforeTheFine = money();
  press("buttonPlay");
  ASSERT_TRUE(find("leftButton"));
  doubleClick(find("leftButton"));
  EXPECT_EQ(money(), beforeTheFine - 50'000);
  press("closeButton");

  audit.setStep("going broke and the refill");
  sitDownAt(State(PointMode::CountCard, hands("4s 5s", "Kd", "6s", "7s"), 1), 1'000);
  ASSERT_TRUE(runUntil([] { return find("gameOverButton"); }));
  tap("gameOverButton");
  awaitScene<HomeScene>();
  press("buttonPlay");
  ASSERT_TRUE(find<MoneyDialog>());
  tapText("money_dialog_play");
  run(0.3f);
  tap("playButton");
  awaitScene<GameScene_MRVK>();
  EXPECT_EQ(money(), 10'000);

  expectEveryStepSeenAndNoFault({"daily rewards", "video rewards", "fines", "bankrolls",
                                 "debts forgiven at the end", "new games", "moves"});
}

}  // namespace
}  // namespace proofs
