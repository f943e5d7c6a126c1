/*
 * Works the debug panel on a live table: pausing, stepping, undoing, redoing, binding, changing
 * speed and editing hands. The tests compare whole State values taken before and after each press,
 * and use expectViewsMatchState to see that the screen has followed. showPanel has to come before
 * any button of the panel is tapped, because the panel is hidden in play. The parameterized test
 * presses buttons at random between frames, each checked by stepLegally, and then plays the game
 * to its end.
 */
#include <gmock/gmock.h>

#include <random>

#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/debug-scene/EditorDialog.hpp"
#include "Classes/interfaces/game-scene-mrvk/ControlPanel_MRVK.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "tests/support/game/TableTest.hpp"

namespace {

using namespace morvantelisk;
using namespace testing;
using thirteen::cards;
using thirteen::hands;
using thirteen::textOf;

class DebugPanel : public support::TableTest {
protected:
  // Nothing in the game shows the panel.
  void showPanel() {
    find("controlPanel")->getChildByName("panel")->setVisible(true);
    // The subpanel is opened only if it is not there yet, so that showPanel does not press the
    // button again on an open one.
    if (!find("subpanel")) tap("displayButton");
  }

  static bool isEnabled(const char* name) { return find<stage::Button>(name)->isEnabled(); }
  static std::string titleOf(const char* name) { return find<stage::Button>(name)->getTitleText(); }

  // One frame, in which the state stays, or takes one legal move of the seat whose turn it was.
  void stepLegally() {
    const State before = currentState();
    step();
    if (currentState() == before) return;
    const unsigned seat = before.getNextPlayerIndex();
    EXPECT_THAT(before.getPossibleMoves(seat), Contains(currentState().getLastAction()));
    // Replaying the move on a copy of the earlier state and comparing the whole result catches a
    // frame that made two moves or changed anything besides the move.
    State expected = before;
    expected.play(seat, currentState().getLastAction());
    EXPECT_TRUE(currentState() == expected);
  }
};

TEST_F(DebugPanel, StepsThroughTheHistoryOnlyWhilePaused) {
  launch({.shape = support::ThreeByTwo});
  openTableAt(thirteen::quietDeal());
  waitForTurn();
  showPanel();
  // All three must be disabled: one enabled button would make the condition true and fail the
  // check.
  EXPECT_FALSE(isEnabled("undoButton") || isEnabled("stepButton") || isEnabled("bindButton"));
  tap("controlButton");
  tap("debugButton");
  EXPECT_EQ(titleOf("controlButton"), "Resume");
  EXPECT_THAT(textIn("player1", "infoLabel"), StartsWith("3♣ 4♠"));
  // A tool of ours, laid over the top of the table: only the tool is held to be whole.
  inspectScreen("debug-panel", find("controlPanel"));

  const State dealt = currentState();
  playCards(cards("3s"));
  // The pause still lets the user play, but no other seat answers in these three seconds; seat 1
  // moves only after the step button.
  run(3);
  const State played = currentState();
  EXPECT_EQ(played.getLastPlayerIndex(), UserSeat);
  tap("stepButton");
  run(3);
  EXPECT_EQ(currentState().getLastPlayerIndex(), 1u);

  // One undo takes back seat 1's move and the other the user's, which leads to the deal with
  // nothing more to undo. The single redo then restores the user's play, and the saved game must
  // be at that same point.
  tap("undoButton");
  tap("undoButton");
  EXPECT_TRUE(currentState() == dealt);
  EXPECT_FALSE(isEnabled("undoButton"));
  tap("redoButton");
  expectViewsMatchState();
  EXPECT_TRUE(
      *Preferences::getInstance().getLastSavedGame(PointMode::CountCard)->getThirteenState() ==
      played);
}

TEST_F(DebugPanel, RedoingToTheEndOrBindingAfterItPaysNothingTwice) {
  launch();
  qv::set<data::RateAnswer>(AppRate::Declined);
  openTableAt(hands("Ah", "4s 5s", "6s 8s", "9s"));
  playCards(cards("Ah"));
  waitForTurn();
  const Purses paid = purses();
  showPanel();
  // The undo takes back the winning play and the redo makes the game end a second time, with a
  // bind after each. The continue button must be there exactly when the state is over, while
  // purses and wins stay as first paid.
  for (const char* button : {"undoButton", "bindButton", "redoButton", "bindButton"}) {
    tap(button);
    run(1.5f);
    expectViewsMatchState();
    EXPECT_EQ(find("continueButton") != nullptr, currentState().isOver()) << button;
  }
  EXPECT_EQ(purses(), paid);
  EXPECT_EQ(qv::get<data::Wins>(), 1u);
}

class DebugPanelAtEverySpeed : public DebugPanel,
                               public WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(DebugPanelAtEverySpeed, RandomPressesNeitherStallTheGameNorMisplaceAMove) {
  const auto [speedButton, fastPlay] = GetParam();
  launch({.money = 50'000'000});
  qv::set<data::RateAnswer>(AppRate::Declined);
  setFrameTime(0.05f);
  openTableAt(thirteen::quietDeal());
  showPanel();
  tap(speedButton);
  // The seed is the character after "speed" plus the fast-play flag, for example '1' = 49 for
  // speed1Button, or 50 in fast play. A failing run of presses can therefore be repeated.
  std::mt19937 chance(static_cast<unsigned>(speedButton[5]) + fastPlay);
  // Control and step are listed twice, so each is drawn 2 times in 7 and the others once in 7.
  const std::array buttons{"controlButton", "controlButton", "stepButton", "stepButton",
                           "undoButton",    "redoButton",    "bindButton"};

  const auto goOn = [&](unsigned frames) {
    // The table has its control panel; the analyser cannot follow `find` through the vector.
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference)
    if (fastPlay) find<ControlPanel_MRVK>()->setSpeedMultiplier("fast_forward", 0.3f);
    while (frames-- > 0) stepLegally();
    // The game waits for the user at their turn, so a move is made for them, but not while events
    // are still queued.
    if (find("playButton") && !eventQueue().getNextEvent()) makeMove();
  };

  for (int press = 0; press < 80 && !HasFailure(); ++press) {
    const std::string_view button = buttons[chance() % buttons.size()];
    // Undo, redo and bind must bring the views in line at once, before another frame runs; control
    // and step are not held to that.
    const bool refreshes = button != "controlButton" && button != "stepButton";
    if (!isEnabled(button.data())) continue;
    const stage::Vec2 place = centerOf(*find(button));
    click(place);
    if (refreshes) expectViewsMatchState();
    goOn(chance() % 16);
  }

  // The random presses may leave the game paused, and it could not play on to its end. The limit
  // of 2000 rounds of 4 frames at 0.05 s, or 400 s of game time, makes a stalled game fail instead
  // of looping for ever.
  if (controller().isPaused()) tap("controlButton");
  for (int round = 0; round < 2000 && !currentState().isOver() && !HasFailure(); ++round) goOn(4);
  EXPECT_TRUE(currentState().isOver());
}

INSTANTIATE_TEST_SUITE_P(
    , DebugPanelAtEverySpeed,
    Combine(Values("speedButton", "speed1Button", "speed2Button", "speed3Button"), Bool()),
    [](const auto& info) {
      // Gives names such as speed1Button and speed1ButtonInFastPlay, which keeps the eight
      // combinations distinct.
      return std::string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "InFastPlay" : "");
    });

TEST_F(DebugPanel, TheEditorMovesCardsOnScreenAndNeverLosesOne) {
  launch({.shape = support::ThreeByTwo});
  openTableAt(thirteen::quietDeal());
  playCards(cards("3sh"));
  showPanel();
  tap("controlButton");
  tap("editButton");
  run(1);
  const State before = currentState();

  const auto panel = [](unsigned seat) { return "playerInfo" + std::to_string(seat); };
  const auto held = [&](unsigned seat) { return find<PlayerInfo>(panel(seat))->getCollection(); };
  const auto pool = find<CardSpriteCollection_MRVK>("freeCollection");
  const auto press = [&](unsigned seat, const char* button) {
    tap(findIn(panel(seat), button));
    run(0.6f);
    // The union shows that no card is missing, but would hide one held twice; the sum of the
    // sizes, which must be 52, catches that. The pool is counted by its sprites, so a stray sprite
    // shows up too.
    EXPECT_EQ(held(0) | held(1) | held(2) | held(3) | pool->getCollection(),
              CardCollection::deck());
    EXPECT_EQ(held(0).size() + held(1).size() + held(2).size() + held(3).size() +
                  pool->getCardSprites().size(),
              52u);
  };
  const auto selectAll = [&](unsigned seat) {
    for (const Card card : held(seat)) tapCard(card, find(panel(seat)));
  };
  // The cards already played lie in the pool, which is why the user holds 11.
  EXPECT_EQ(textOf(pool->getCollection()), "3sh");

  for (const Card card : cards("4s 2c")) tapCard(card, find(panel(1)));
  press(1, "removeButton");
  EXPECT_EQ(textOf(pool->getCollection()), "3sh 4s 2c");

  tapCard(cards("2c").getLowest(), pool);
  selectAll(2);
  inspectScreen("editor", find<EditorDialog>());
  selectAll(3);
  press(0, "addButton");
  // The user's 11 cards are joined by 2c from the pool and the full hands of seats 2 and 3, making
  // 38. Seat 1 keeps 11 and the pool 3, which again adds up to 52.
  EXPECT_EQ(held(0).size(), 11u + 1 + 13 + 13);
  saveScreenshot("editor-crowded");

  // Moving cards about on screen leaves the editor's state as it was, and going back must leave
  // the table's state and views unchanged too.
  EXPECT_TRUE(*find<EditorDialog>()->getState() == before);
  pressBack();
  run(1);
  EXPECT_FALSE(find<EditorDialog>());
  EXPECT_TRUE(currentState() == before);
  expectViewsMatchState();
}

}  // namespace
