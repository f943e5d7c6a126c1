/*
 * Checks when the daily reward and the request for a rating are due. The tests move the clock and
 * write the stored values directly, then ask the managers or drive the dialog by its buttons. The
 * rating tests share a fixture that first makes the prompt due and then shows it.
 */
#include "Classes/common/AppRateManager.hpp"
#include "Classes/common/DailyRewardManager.hpp"
#include "Classes/common/Links.hpp"
#include "Classes/common/TimeStamps.hpp"
#include "Classes/common/dialogs/AppRateDialog.hpp"
#include "Classes/common/dialogs/InfoDialog.hpp"
#include "platform/desktop/hosts/DesktopHosts.hpp"
#include "tests/support/game/GameTest.hpp"

namespace {

using namespace morvantelisk;
using DailyRewardOffer = support::GameTest;

TEST_F(DailyRewardOffer, IsDueUntilClaimedAndAgainAfterAFullDay) {
  launch();
  const auto& manager = DailyRewardManager::getInstance();
  EXPECT_TRUE(manager.canShow());
  qv::set<data::DailyRewardAvailable>(false);
  qv::set<data::DailyRewardTime>(stage::WallClock::secondsSince1970());
  // One second short of a day is too early, and the next second, a full day exactly, is enough.
  advanceClock(SecondsPerDay - 1);
  EXPECT_FALSE(manager.canShow());
  advanceClock(1);
  EXPECT_TRUE(manager.canShow());
  // The time elapsed since the least `long long` does not fit into one, yet the reward must still
  // count as due.
  qv::set<data::DailyRewardTime>(std::numeric_limits<long long>::min());
  EXPECT_TRUE(manager.canShow());
}

class RatePrompt : public support::GameTest {
protected:
  static AppRateManager& manager() { return AppRateManager::getInstance(); }
  static void giveAStorePage() {
    Links::getInstance().setAddress(Link::StorePage, "https://store.example/thirteen");
  }

  void makeDue() {
    qv::set<data::LaunchesOfVersion>(3);
    advanceClock(SecondsPerDay);
    giveAStorePage();
    showEmptyScene();
  }

  void prompt() {
    manager().tryShow();
    // Gives the dialog time to drop to its place, so that a tap on its text finds it.
    run(0.6f);
  }
};

TEST_F(RatePrompt, WaitsForTheThirdLaunchOfAVersionAndForADay) {
  launch();
  launch();
  giveAStorePage();
  advanceClock(SecondsPerDay);
  // The page and the day are there, but this is just the second launch.
  EXPECT_FALSE(manager().canShow());
  launch();
  // A launch does not keep the address given before it, so the page has to be given again.
  EXPECT_FALSE(manager().canShow()) << "asked for a rating without a store page";
  giveAStorePage();
  EXPECT_TRUE(manager().canShow());
  // Back to one second less than the day that the prompt waits.
  advanceClock(-1);
  EXPECT_FALSE(manager().canShow());

  manager().setRate(AppRate::Declined);
  // A new version starts over: the launch count is 1, the refusal is forgotten and the wait begins
  // now.
  launch({.beforeStart = [] { desktop::registerHosts({.versionCode = "2"}); }});
  EXPECT_EQ(qv::get<data::LaunchesOfVersion>(), 1u);
  EXPECT_EQ(qv::get<data::RateAnswer>(), AppRate::NotAsked);
  EXPECT_EQ(secondsSince(qv::get<data::RateWaitStart>()), 0);
}

TEST_F(RatePrompt, EachAnswerDecidesWhenItComesBack) {
  launch();
  makeDue();
  prompt();
  // Leaving by Back is no answer, so the prompt stays due at once.
  pressBack();
  step();
  EXPECT_TRUE(manager().canShow());

  prompt();
  tapText("app_rate_remind");
  advanceClock(2 * SecondsPerDay - 2);
  EXPECT_FALSE(manager().canShow());
  advanceClock(2);
  prompt();
  tapText("app_rate_decline");
  EXPECT_EQ(qv::get<data::RateAnswer>(), AppRate::Declined);
  EXPECT_THAT(linksOpened, testing::IsEmpty());

  // A refusal would keep the prompt away, so it is undone by hand to reach the last button.
  qv::set<data::RateAnswer>(AppRate::NotAsked);
  prompt();
  tapText("app_rate_rate");
  advanceClock(100 * SecondsPerDay);
  prompt();
  EXPECT_EQ(find<AppRateDialog>(), nullptr);
  EXPECT_THAT(linksOpened, testing::ElementsAre("https://store.example/thirteen"));
}

TEST_F(RatePrompt, DropsToTheCentreEvenWhenItHadToWaitItsTurn) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    makeDue();
    InfoDialog::openNode()->show();
    manager().tryShow();
    runUntil([] { return find<AppRateDialog>() != nullptr; });
    // The dialog begins above the upper edge of the window, even when another dialog was shown
    // before it.
    EXPECT_GT(find<AppRateDialog>()->getPosition().y, stage::windowSize().height);
    run(0.6f);
    EXPECT_EQ(find<AppRateDialog>()->getPosition(), stage::windowSize().center());
    inspectScreen("rate" + occasion);
  });
}

}  // namespace
