/*
 * Checks the daily reward: when it is offered, how much it pays, and what the dialog shows while
 * the player has to wait. Some tests ask DailyRewardManager, which decides whether to show the
 * dialog, and others open the dialog directly on a stored claim count and time. Payment is
 * measured as the change in money around a double click.
 */
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"

#include "Classes/common/DailyRewardManager.hpp"
#include "Classes/common/TimeStamps.hpp"
#include "platform/stage/widgets/Text.hpp"
#include "tests/support/game/GameTest.hpp"

namespace {

using namespace morvantelisk;

class DailyGift : public support::GameTest {
protected:
  void SetUp() override { launch({.money = 100'000'001}); }

  // Starts from an empty scene each time, so a dialog left from an earlier call cannot be mistaken
  // for a new offer.
  bool isOffered() {
    showEmptyScene();
    DailyRewardManager::getInstance().tryShow();
    step(2);
    return find<DailyRewardDialog>() != nullptr;
  }

  void open() {
    showEmptyScene();
    DailyRewardDialog::openNode()->show();
    step(2);
  }

  // The reward is marked as not available, so that the time since the last claim has to decide. A
  // negative number puts that claim in the future, as after the clock was set back.
  void openAfter(int claims, long long secondsSinceLast) {
    qv::set<data::DailyRewardAvailable>(false);
    qv::set<data::DailyRewardDay>(claims);
    qv::set<data::DailyRewardTime>(stage::WallClock::secondsSince1970() - secondsSinceLast);
    open();
  }

  // What a double click on the button pays.
  long long claim() {
    const long long before = money();
    // Both presses go to the place where the button was at first, and the second must not pay
    // again.
    const stage::Vec2 button = centerOf(*find("btnReceive"));
    click(button);
    tap(button);
    step(2);
    return money() - before;
  }

  static std::string shown() { return find<stage::Text>("txtMoneyReward")->getString(); }
};

TEST_F(DailyGift, GrowsWithEachClaimToItsCeilingHoweverManyDaysAreMissed) {
  int missedDays = 0;
  for (const int thousands : {50, 60, 65, 70, 75, 80, 85, 90, 95, 100, 100}) {
    ASSERT_TRUE(isOffered()) << thousands;
    EXPECT_EQ(shown(), qv::toString(thousands, "K CHIP"));
    EXPECT_EQ(claim(), thousands * 1000);
    EXPECT_EQ(find<DailyRewardDialog>(), nullptr);

    advanceClock(SecondsPerDay - 5);
    EXPECT_FALSE(isOffered());
    // Completes the day and then adds the missed ones: none after the first claim, one after the
    // second, and so on. The amount must still rise by a single step each time.
    advanceClock(5 + SecondsPerDay * missedDays++);
  }
}

TEST_F(DailyGift, ANewcomerWhoDeclinesIsAskedAgainTheNextDay) {
  ASSERT_TRUE(isOffered());
  tap("closeButton");
  step(2);
  EXPECT_EQ(find<DailyRewardDialog>(), nullptr);
  EXPECT_EQ(money(), 100'000'001);
  EXPECT_FALSE(isOffered());

  advanceClock(SecondsPerDay);
  launch();
  ASSERT_TRUE(isOffered());
  pressBack();
  open();
  // Declining does not count as a claim, so the first amount is still due.
  EXPECT_EQ(claim(), 50'000);
}

TEST_F(DailyGift, ShowsTheTimeLeftOrTheAmountAndPaysOnlyTheAmount) {
  // The wait is a day less the time passed. Ten seconds ahead gives 24:00:10, and 2^32 seconds
  // ahead gives 4'295'053'696 seconds, which is 1193070:28:16. Cut to 32 bits, 2^32 would be 0,
  // and the last row would wrongly have to wait. Its huge claim count must stay at the ceiling.
  const struct {
    int claims;
    long long secondsSinceLast;
    std::string shown;
    long long paid;
  } cases[] = {{0, 0, "50K CHIP", 50'000},
               {1, SecondsPerDay, "60K CHIP", 60'000},
               {3, 10, "23:59:50", 0},
               {3, -10, "24:00:10", 0},
               {3, -(1LL << 32), "1193070:28:16", 0},
               {std::numeric_limits<int>::max(), 1LL << 32, "100K CHIP", 100'000}};
  for (const auto& example : cases) {
    openAfter(example.claims, example.secondsSinceLast);
    EXPECT_EQ(shown(), example.shown);
    EXPECT_EQ(find("roundLight") != nullptr, example.paid > 0) << example.shown;
    EXPECT_EQ(claim(), example.paid) << example.shown;
  }
}

TEST_F(DailyGift, TheCountDownRunsOutIntoTheReward) {
  openAfter(1, SecondsPerDay - 2);
  EXPECT_EQ(shown(), "00:00:02");
  run(1.5f);
  EXPECT_EQ(shown(), "00:00:01");
  run(1);
  EXPECT_EQ(shown(), "60K CHIP");
  // The light appears without the dialog being opened again, and turns 180 degrees a second; the
  // tolerance of 4 allows for a frame more or less.
  const float angle = find("roundLight")->getRotation();
  run(0.5f);
  EXPECT_NEAR(find("roundLight")->getRotation() - angle, 90, 4);
  EXPECT_EQ(claim(), 60'000);
}

TEST_F(DailyGift, FitsEveryWindow) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    openAfter(9, SecondsPerDay);
    EXPECT_EQ(shown(), occasion.starts_with("-en") ? "100K CHIPS" : "100K CHIP");
    inspectScreen("daily-reward" + occasion);
    openAfter(9, 10);
    inspectScreen("daily-count-down" + occasion);
  });
}

}  // namespace
