/*
 * Checks the dialog offered to a player who cannot pay the lowest stake, with a small bankroll for
 * playing on and a larger one for watching a video. Scripted ad networks keep each video's
 * callback, so a test decides when and how the video ends, even after the scene has gone. Both
 * gifts raise the money to a fixed amount and do not add to it.
 */
#include "Classes/interfaces/home-scene/layer/MoneyDialog.hpp"

#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"
#include "platform/stage/render/Label.hpp"
#include "tests/support/game/GameTest.hpp"
#include "tests/support/game/ScriptedAds.hpp"

namespace {

using namespace morvantelisk;
using qv::dialog::Dialog;
using support::ScriptedAds;

class OutOfMoney : public support::GameTest {
protected:
  void SetUp() override { launch(); }

  void open() {
    showEmptyScene();
    // One chip short of the lowest stake, 1'000.
    qv::set<data::Money>(999, UserSeat);
    MoneyDialog::openNode()->show();
    step(2);
  }

  void choose(const std::string& key) {
    tapText(key);
    settle();
  }

  // Within one frame, so that the second click finds everything still on screen.
  void doubleClick(const std::string& key) {
    for (stage::Label* label : findAll<stage::Label>()) {
      if (label->getString() != text(key)) continue;
      for (int press = 0; press < 2; ++press) {
        click(centerOf(*label));
      }
    }
    settle();
  }

  // A few frames for one dialog to close and the next to open before anything is checked.
  void settle() { step(8); }
};

TEST_F(OutOfMoney, PlayGivesOneSmallBankrollAndTheStakesTakeTheDialogsPlace) {
  open();
  doubleClick("money_dialog_play");
  EXPECT_EQ(money(), 10'000);
  ASSERT_NE(find<BettingDialog>(), nullptr);
  // The stakes are a dialog too, so a count of one means that the money dialog has gone.
  EXPECT_EQ(findAll<Dialog>().size(), 1u);
  // 10'000 chips cover level 3 but not level 4.
  EXPECT_TRUE(find<stage::Widget>("level3Button")->isEnabled());
  EXPECT_FALSE(find<stage::Widget>("level4Button")->isEnabled());

  pressBack();
  settle();
  EXPECT_EQ(find<Dialog>(), nullptr);
}

TEST_F(OutOfMoney, AVideoPaysOnlyIfCompletedAndEitherWayClosesTheDialog) {
  for (const bool completed : {false, true}) {
    SCOPED_TRACE(completed);
    ScriptedAds& first = ScriptedAds::installFirst();
    ScriptedAds& second = ScriptedAds::installSecond();
    // With no video ready in the first network, the request has to pass to the second.
    first.videoReady = false;
    open();
    EXPECT_FALSE(first.bannerShown);
    doubleClick("money_dialog_watch");
    // Two presses, but one video asked for. Until its result comes, the waiting dialog is up and
    // the money stays as it was.
    ASSERT_EQ(second.videos.size(), 1u);
    EXPECT_NE(find<WaitingDialog>(), nullptr);
    EXPECT_EQ(money(), 999);

    second.videos[0](completed);
    settle();
    // The money becomes 50'000 and not 50'999, so the gift fills it up to that amount.
    EXPECT_EQ(money(), completed ? 50'000 : 999);
    EXPECT_EQ(shows("received_money_with_amount", {"50K"}), completed);
    // The one dialog left after a completed video is the message about the money received.
    EXPECT_EQ(findAll<Dialog>().size(), completed ? 1u : 0u);
  }
}

TEST_F(OutOfMoney, WithoutAVideoItSaysSoAndTheOtherWayStaysOpen) {
  ServiceLocator::deregisterAds();
  open();
  doubleClick("money_dialog_watch");
  EXPECT_TRUE(shows("info_dialog_no_ads"));
  EXPECT_EQ(money(), 999);
  choose("info_dialog_ok");
  choose("money_dialog_play");
  EXPECT_EQ(money(), 10'000);
}

TEST_F(OutOfMoney, AResultAfterTheSceneIsGoneStillPaysAndTakesNothingAway) {
  // First the money while the video runs, then the money after it. A player who has 80'000 by then
  // keeps it, since setting it to 50'000 would take chips away.
  for (const auto& [meanwhile, after] : {std::pair{999, 50'000}, {80'000, 80'000}}) {
    ScriptedAds& network = ScriptedAds::installFirst();
    open();
    choose("money_dialog_watch");
    showEmptyScene();
    settle();
    qv::set<data::Money>(meanwhile, UserSeat);

    network.videos.at(0)(true);
    settle();
    EXPECT_EQ(money(), after);
    EXPECT_EQ(find<Dialog>(), nullptr);
  }
}

TEST_F(OutOfMoney, FitsEveryWindowAndClosingItGivesNothing) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    open();
    const std::string unit = occasion.starts_with("-en") ? " chips" : " chip";
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"+10000" + unit, "+50000" + unit}));
    inspectScreen("out-of-money" + occasion);
    tap("closeButton");
    settle();
    EXPECT_EQ(find<Dialog>(), nullptr);
    EXPECT_EQ(money(), 999);
  });
}

}  // namespace
