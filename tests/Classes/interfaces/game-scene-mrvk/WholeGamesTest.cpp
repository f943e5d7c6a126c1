/*
 * Plays games of thirteen through the real table scene and compares the purses, the counters and
 * the save with what the rules of the game give. Most tests launch the game, open a table at a
 * chosen or fixed deal, drive it frame by frame, and then read the state and the saved data. The
 * recurring short cut is a table where the user's ace of hearts ends the game at once, worth 2 + 2
 * + 1 points. Launches inside a test keep the save, which is how leaving, relaunching and
 * continuing are checked. The last test needs no table and checks the arithmetic of the pace
 * alone.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "Classes/common/Money.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/game-scene-mrvk/ControlPanel_MRVK.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "libraries/qv-library/src/Classes/utility/NodeUtils.hpp"
#include "platform/stage/io/File.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/FileWriter.hpp"
#include "tests/support/game/TableTest.hpp"

namespace {

using namespace morvantelisk;
using namespace testing;
using nlohmann::json;
using stage::files;
using stage::readFile;
using thirteen::cards;
using thirteen::hands;
using thirteen::textOf;

class WholeGames : public support::TableTest {
protected:
  // A finished game adds one to just one of the three counters, so their sum is the number of
  // games counted, whoever won.
  static unsigned gamesCounted() {
    return qv::get<data::Wins>() + qv::get<data::Losses>() + qv::get<data::InstantWins>();
  }

  // The user is one play from going out, with 2 + 2 + 1 cards against.
  void openLastPlay() { openTableAt(hands("Ah", "4s 5s", "6s 8s", "9s")); }
};

TEST_F(WholeGames, InASeriesMoneyMovesByTheAnnouncedPointsAndEachGameCountsOnce) {
  launch({.money = 50'000'000});
  qv::set<data::StakeLevel>(2);
  setFrameTime(0.04f);
  openTable();
  Purses announced{};
  // Declared after the tally that its listener captures by reference, so it is destroyed first and
  // cannot write to a dead array.
  engine_mrvk::core::StateListenerList listeners;
  listeners.addListener<thirteen::PointsChangedEvent>(
      [&](unsigned seat, long long, long long change, const State&) { announced[seat] += change; },
      0);

  for (unsigned game = 1; game <= 4; ++game) {
    SCOPED_TRACE(game);
    // Taken anew for each game, because replacing the broke after the last one changes purses
    // without any points being announced.
    const Purses before = purses();
    announced = {};
    playToEnd();
    expectViewsMatchState();

    for (const unsigned seat : Seats) {
      EXPECT_NE(announced[seat], 0);
      // At stake level 2 a point is worth 5,000, so a seat with -3 points announced must end
      // 15,000 poorer.
      EXPECT_EQ(money(seat) - before[seat], announced[seat] * 5'000);
      EXPECT_EQ(textIn("player" + std::to_string(seat), "moneyLabel"), formatMoney(money(seat)));
    }
    EXPECT_EQ(gamesCounted(), game);
    EXPECT_FALSE(qv::get<data::CanContinue>());

    run(1.5f);
    // The rating prompt may come or not, and is put off only if it is there.
    if (shows("app_rate_remind")) tapText("app_rate_remind");
    runUntil([] { return find("continueButton"); });
    tap("continueButton");
    for (const unsigned seat : Seats) EXPECT_GT(money(seat), 0) << "the broke are replaced";
  }
  // Four games were played at one table, yet this counter stays at 1: going on with the continue
  // button does not add to it.
  EXPECT_EQ(qv::get<data::GamesStarted>(), 1);
}

// One opponent without a stake to lose makes all three leave; a stake is enough to stay.
TEST_F(WholeGames, AnOpponentWithNothingLeftIsReplacedWithTheOthersAfterTheGame) {
  launch();
  qv::set<data::RateAnswer>(AppRate::Declined);
  // A new opponent brings whole thousands from 30,000 to 70,000. Kept purses, such as 498,000 or
  // the 1,000 set below, lie outside that range, so the two cases cannot be confused.
  const auto isNewcomer = [](long long purse) {
    return purse >= 30'000 && purse <= 70'000 && purse % 1'000 == 0;
  };
  for (const auto& [purse, replaced] :
       {std::pair(-1'000LL, true), std::pair(0LL, true), std::pair(1'000LL, false)}) {
    SCOPED_TRACE(purse);
    openLastPlay();
    playCards(cards("Ah"));
    ASSERT_TRUE(runUntil([] { return find("continueButton"); }));
    // Set only once the result has been paid, so that seat 2's own loss of 2,000 does not shift
    // the amount under test.
    qv::set<data::Money>(purse, 2);
    const Purses before = purses();
    // Must come before the tap that deals. A quiet deal keeps the new game from being over when
    // the state is read.
    rehearsal.fixNextDeal(thirteen::quietDeal());
    run(1);
    tap("continueButton");
    run(0.5f);
    ASSERT_FALSE(currentState().isOver());
    for (const unsigned seat : {1u, 2u, 3u}) {
      EXPECT_EQ(isNewcomer(money(seat)), replaced) << seat << " has " << money(seat);
      EXPECT_TRUE(replaced || money(seat) == before[seat]) << seat << " has " << money(seat);
    }
  }
}

TEST_F(WholeGames, QuittingAtAnyTurnAndContinuingGivesTheSameGame) {
  launch();
  setFrameTime(0.05f);
  rehearsal.fixNextDeal(thirteen::quietDeal());
  openTable();
  waitForTurn();

  for (int turn = 0; turn < 9 && !HasFailure(); ++turn) {
    const State left = currentState();
    if (find("playButton")) makeMove();
    runUntil([&] { return currentState() != left; });
    const State expected = currentState();
    const Purses before = purses();
    const std::string neighbour = textIn("player1", "nameLabel");

    // Turns 0, 3 and 6 start the whole game again; the others only leave the scene. Both ways must
    // have saved the turn just made.
    turn % 3 == 0 ? launch() : showEmptyScene();
    ASSERT_TRUE(qv::get<data::CanContinue>());
    openTable(false);
    // Four frames of 0.05 s let the views settle, yet are too few for another turn to change the
    // state compared next.
    run(0.2f);
    EXPECT_TRUE(currentState() == expected) << "turn " << turn;
    EXPECT_EQ(purses(), before);
    EXPECT_EQ(textIn("player1", "nameLabel"), neighbour);
    expectViewsMatchState();
  }
}

TEST_F(WholeGames, LeavingAtAnyFrameAfterTheLastPlayPaysAndCountsExactlyOnce) {
  launch();
  for (unsigned frames = 0; frames < 16; ++frames) {
    SCOPED_TRACE(frames);
    // Read again on each pass, since the user keeps the winnings of the passes before, while the
    // opponents start from 500,000 every time.
    const long long before = money();
    openLastPlay();
    pick(cards("Ah"));
    const stage::Vec2 button = centerOf(*find("playButton"));
    click(button);
    // With 0 the scene is left without another frame after the click, so the payment may not
    // depend on an animation or a delay having run.
    step(static_cast<int>(frames));
    frames % 8 == 3 ? launch() : showEmptyScene();

    EXPECT_THAT(purses(), ElementsAre(before + 5'000, 498'000, 498'000, 499'000));
    EXPECT_EQ(qv::get<data::Wins>(), frames + 1);
    EXPECT_FALSE(qv::get<data::CanContinue>());
    qv::set<data::RateAnswer>(AppRate::Declined);
  }
}

// A crash may come between any two writes of the save, and must find a finished game paid.
TEST_F(WholeGames, EachWriteOfTheSaveHoldsAFinishedGameWithItsResultAndAGameInPlayOffered) {
  launch({.money = 200'000});
  const long long before = money();
  std::vector<std::string> written;
  // Looks at the file as each write begins, and so collects what the write before it left.
  // Returning false lets the write go on as usual.
  files().setWriteFault([&](stage::WriteStep step) {
    if (step == stage::WriteStep::Create) written.push_back(readFile(getSaveFilePath()).value());
    return false;
  });
  openLastPlay();
  // The writer keeps only the newest bytes, so a slow one could skip the game in play.
  stage::FileWriter::waitForAll();
  playCards(cards("Ah"));
  runUntil([] { return find("continueButton"); });
  // Removed before the last read, and before the captured list goes out of scope.
  files().setWriteFault({});
  written.push_back(readFile(getSaveFilePath()).value());
  ASSERT_EQ(money(), before + 5'000);

  // The user's money is stored under the id followed by a key made from the seat.
  const std::string moneyName =
      std::to_string(data::Money::Id) + data::Money::Format::createKey(UserSeat);
  const auto valueIn = [](const json& document, unsigned id) {
    return document.value(std::to_string(id), "");
  };
  unsigned inPlay = 0, finished = 0;
  for (const std::string& bytes : written) {
    const json document = json::parse(files().getDecryptSave(bytes));
    GameData_MRVK game;
    // Saves that hold no game yet, such as those from before the table opened, say nothing here
    // and are passed over.
    if (!game.parseThirteen(valueIn(document, data::SavedCountCardGame::Id))) continue;
    const bool over = game.getThirteenState()->isOver();
    ++(over ? finished : inPlay);
    EXPECT_EQ(valueIn(document, data::CanContinue::Id), over ? "0" : "1");
    const long long paid = over ? before + 5'000 : before;
    // The underscore ends the number: without it 205000 would also match a purse of 2050001.
    EXPECT_THAT(document.value(moneyName, ""), StartsWith(std::to_string(paid) + "_"));
  }
  // Without these two checks the loop would pass even if it had skipped every save.
  EXPECT_GT(inPlay, 0u);
  EXPECT_GT(finished, 0u);
}

TEST_F(WholeGames, ContinueDealsOnceWhateverTheAdAndTheClockDo) {
  launch({.demoAds = true});
  qv::set<data::RateAnswer>(AppRate::Declined);
  int deals = 0;
  engine_mrvk::core::StateListenerList listeners;
  const auto finishAndPress = [&] {
    openLastPlay();
    deals = 0;
    // The second use would otherwise leave two listeners, and one deal would count as two.
    listeners.clear();
    listeners.addListener<thirteen::NewGameEvent>([&](const auto&...) { ++deals; }, 0);
    EXPECT_FALSE(find("bettingButton"));
    playCards(cards("Ah"));
    runUntil([] { return find("continueButton"); });
    EXPECT_TRUE(find("bettingButton"));
    run(3);
    rehearsal.fixNextDeal(thirteen::quietDeal());
    tap("continueButton");
    EXPECT_TRUE(find("demoCard"));
  };
  // The overlay's nodes are paused for the length of the press only, and then resumed so that the
  // ad can run to its end.
  const auto pressUnderTheAd = [&] {
    qv::doRecursively(stage::director().getOverlay(), &stage::Node::pause);
    tap("continueButton");
    qv::doRecursively(stage::director().getOverlay(), &stage::Node::resume);
  };

  finishAndPress();
  pressUnderTheAd();
  EXPECT_TRUE(currentState().isOver()) << "a double click";
  // An hour back. The next press must still deal, though the clock now stands before the first
  // one.
  advanceClock(-3600);
  pressUnderTheAd();
  EXPECT_FALSE(currentState().isOver());
  // Time for the ad to end. Its end must not deal a second time.
  run(8);
  EXPECT_EQ(deals, 1);

  finishAndPress();
  showEmptyScene();
  run(8);
  EXPECT_EQ(deals, 0);
}

TEST_F(WholeGames, TurnsComeAtFrameTimesThatDivideTheirHold) {
  launch();
  // A wait of 440 ms, as TablePace has it, is exactly 55, 44 or 22 of these frames, so it ends on
  // the edge of a frame, where rounding could lose the turn.
  for (const float frame : {0.008f, 0.010f, 0.020f}) {
    setFrameTime(frame);
    openTableAt(hands("4s Ah", "5s 9s", "6s 10s", "7s Js"));
    waitForTurn();
    playCards(cards("4s"));
    EXPECT_TRUE(waitForTurn());
    EXPECT_EQ(currentState().getLastPlayerIndex(), 3u);
  }
}

TEST_F(WholeGames, ADialogStopsTheGameUntilItCloses) {
  launch();
  openTableAt(hands("4s Ah", "5s 9s", "6s 10s", "7s Js"));
  playCards(cards("4s"));
  tap("statisticsButton");
  // Many times the wait between turns, so an opponent that was not held back would have played by
  // now.
  run(5);
  EXPECT_EQ(currentState().getLastPlayerIndex(), UserSeat);
  pressBack();
  EXPECT_TRUE(waitForTurn());
}

TEST(TablePace, FollowsTheDifficultyAndEveryMultiplier) {
  const auto times = [](unsigned difficulty, const Pace::Multipliers& multipliers) {
    const Pace pace = Pace::compute(difficulty, multipliers);
    return std::pair(pace.waiting.count(), pace.thinking.count());
  };
  EXPECT_THAT(times(0, {}), Pair(440, 13));
  EXPECT_THAT(times(3, {}), Pair(440, 110));
  EXPECT_THAT(times(7, {}), Pair(440, 247));
  // Both times are scaled: 440 × 0.3 = 132. Without multipliers, difficulty changes the thinking
  // time alone.
  EXPECT_THAT(times(5, {{"fast_forward", 0.3f}}), Pair(132, 74));
  // The multipliers are multiplied together and fractions dropped: 440 × 0.3 × 0.025 = 3.3 gives
  // 3, and 13 ms of thinking shrinks to 0.
  EXPECT_THAT(times(0, {{"fast_forward", 0.3f}, {"control_panel", 0.025f}}), Pair(3, 0));
}

}  // namespace
