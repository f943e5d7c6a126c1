/*
 * Runs the game controller through whole scenes and compares the events it sends, written as lines
 * of text, with the state it holds. Commands change the state at once and queue their events,
 * which deliverEvents() then hands out. Turns are announced only while the game runs or is
 * stepped, so the tests choose between step() and resume() to decide what gets queued. Undo,
 * loading and edited hands are checked for what they must not announce.
 */
#include <gmock/gmock.h>

#include "engine/thirteen/CardPlayerProtocol.hpp"
#include "engine/thirteen/Rehearsal.hpp"
#include "tests/engine/thirteen/Moves.hpp"
#include "tests/support/engine/ControllerFixture.hpp"

namespace engine_mrvk::thirteen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controller : public ControllerFixture {
protected:
  // Seat 1 holds 3♠ and leads; seat 3 has a single card, so one play can end the game.
  const Hands short_ = hands("4s 9s", "3s 5s", "6s 2h", "7s");
};

TEST_F(Controller, AnnouncesTurnsOnlyWhenRunningOrStepped) {
  EXPECT_FALSE(controller().canStep() || controller().canProcessCommand(command::Pass()));
  controller().demoGame(short_);
  EXPECT_THAT(deliverEvents(), ElementsAre("deal 1"));

  EXPECT_TRUE(controller().canStep());
  // Announces one turn and leaves the game paused, which is why the play below is not followed by
  // a turn for seat 2.
  controller().step();
  EXPECT_FALSE(controller().canStep());
  controller().play(cards("3s"));
  EXPECT_THAT(deliverEvents(), ElementsAre("lead 1 | 3s 5s", "play 1 | - | 3s | 5s"));

  controller().resume();
  controller().pass();
  EXPECT_THAT(deliverEvents(),
              ElementsAre("follow 2 | 0 | 6s 2h | 3s", "pass 2 | 6s 2h", "follow 3 | 0 | 7s | 3s"));
  controller().play(cards("7s"));
  controller().resume();
  EXPECT_EQ(deliverEvents().back(), "over");
}

TEST_F(Controller, APassOnAnEmptyTableLeavesNoTrace) {
  controller().demoGame(short_);
  controller().resume();
  deliverEvents();
  controller().pass();
  EXPECT_THAT(deliverEvents(), IsEmpty());
  // Neither the refused pass nor the start of the demo game counts as a step to undo.
  EXPECT_FALSE(controller().canUndo());
}

TEST_F(Controller, UndoAndRedoDropTheQueueAndRefreshTellsAtOnce) {
  std::vector<State> shown;
  // Declared after shown, so it is destroyed first and no callback outlives the vector it writes
  // to.
  core::StateListenerList listeners;
  listeners.addListener<StateLoadedEvent>([&](const State& state) { shown.push_back(state); }, 0);

  controller().demoGame(short_);
  // With nothing to undo the call changes nothing, and the queued deal is still delivered.
  controller().undo();
  EXPECT_THAT(deliverEvents(), ElementsAre("deal 1"));
  const State dealt = state();
  controller().play(cards("3s"));
  const State played = state();

  controller().undo();
  EXPECT_THAT(deliverEvents(), IsEmpty());
  controller().refresh();
  controller().redo();
  controller().step();
  controller().refresh();
  // Only the two refreshes report a state; undo and redo are silent by themselves.
  EXPECT_THAT(shown, ElementsAre(dealt, played));
  // Whatever step() queued has to be gone after the refresh, since the listeners have just been
  // given the full state.
  EXPECT_THAT(deliverEvents(), IsEmpty());
  EXPECT_FALSE(controller().canRedo());
}

TEST_F(Controller, OnlyScoreModeKeepsRunningTotals) {
  // In score mode the winner gains 6 and the others lose 7 each: 11 becomes 17 and 20 becomes 13.
  // In count-card mode the loaded totals stay as they are.
  for (const auto& [mode, totals] : {std::pair(PointMode::Score, TotalPoints{17, 13, 23, 33}),
                                     {PointMode::CountCard, TotalPoints{11, 20, 30, 40}}}) {
    open(mode);
    controller().newGame();
    controller().loadGame(State(mode, hands("4s", "5s", "6s", "7s"), 0), {11, 20, 30, 40});
    // Loading drops what newGame() had queued.
    EXPECT_THAT(deliverEvents(), ElementsAre("loaded"));
    controller().play(cards("4s"));
    deliverEvents();
    controller().continueGame();
    EXPECT_EQ(controller().getTotalPoints(), totals);
    // The winner of the last game leads the next one.
    EXPECT_EQ(state().getNextPlayerIndex(), 0u);
    controller().newGame();
    EXPECT_EQ(controller().getTotalPoints(), TotalPoints());
  }
}

TEST_F(Controller, FourThreesWinOnlyTheFirstGameOfASeries) {
  Rehearsal rehearsal;
  const Hands fourThrees = hands("4s", "3scdh", "5s", "6s");
  // Fixed deals are used up one per game, so the second game needs its own.
  rehearsal.fixNextDeal(fourThrees);
  rehearsal.fixNextDeal(fourThrees);
  controller().resume();
  controller().newGame();
  const Lines events = deliverEvents();
  EXPECT_EQ(events.front(), "deal 1");
  EXPECT_EQ(events.back(), "over");
  controller().continueGame();
  // The same hand is now played out: seat 1 is asked to lead instead of winning at once.
  EXPECT_THAT(deliverEvents(), ElementsAre("deal 1", "lead 1 | 3scdh"));
}

TEST_F(Controller, AssignedHandsAreSettledInSilenceAndCanBeUndone) {
  controller().demoGame(short_);
  deliverEvents();
  controller().assignCollections(hands("4s", "3s", "2scdh", "7s"));
  EXPECT_EQ(state().getRanking(2), PlayerRanking::InstantWinner);
  EXPECT_THAT(deliverEvents(), IsEmpty());
  controller().undo();

  command::AssignCollection oneHand;
  oneHand.setCollection(2, cards("Ks"));
  controller().processCommand(oneHand);
  // Seats without a new hand keep theirs. The other three are those of short_, so this also shows
  // that the undo above restored them.
  EXPECT_EQ(state().getCollections(), hands("4s 9s", "3s 5s", "Ks", "7s"));
}

TEST_F(Controller, AssignedHandsWithdrawTheMoveThatWasFoundForTheOldOnes) {
  Rehearsal rehearsal;
  controller().demoGame(short_);
  controller().resume();
  deliverEvents();
  controller().think(1, std::chrono::milliseconds(10), std::chrono::milliseconds(100));
  advance(0);  // The move comes back, and waits out its time.
  const Hands edited = hands("3s 9s", "4s 5s", "6s 2h", "7s");
  controller().assignCollections(edited);
  // Far longer than the move had to wait. Played now, it would come from a hand that seat 1 no
  // longer has.
  advance(1'000);
  EXPECT_EQ(state().getCollections(), edited);
  EXPECT_THAT(deliverEvents(), IsEmpty());
}

TEST_F(Controller, VerifiesASelection) {
  const auto verify = [](const char* text) { return controller().verify(cards(text)); };
  controller().demoGame(hands("3sc 4s 2sc", "5sc 6sc 7sc 8sc Kscdh 2h", "9s Ah", "10s Js"));
  // The opening play must contain 3♠, alone or in a combination. An empty selection is accepted as
  // well.
  EXPECT_TRUE(verify("") && verify("3s") && verify("3sc"));
  EXPECT_FALSE(verify("3c") || verify("3s 4s"));

  controller().play(cards("3s"));
  EXPECT_TRUE(verify("") && verify("5s"));
  // A pair does not answer a single card, and four of a kind beats twos but not a plain 3♠.
  EXPECT_FALSE(verify("5sc") || verify("Kscdh"));

  // Seat 1 passes, and is asked again once a two comes down.
  for (const char* move : {"", "", "10s", "2s"}) controller().applyAction(Action(cards(move)));
  ASSERT_EQ(state().getNextPlayerIndex(), 1u);
  EXPECT_TRUE(verify("") && verify("5sc 6sc 7sc 8sc"));
  // All three would beat 2♠ for a seat that had not passed. Having passed, seat 1 gets back in
  // with its four pairs in a row but not with these.
  EXPECT_FALSE(verify("2h") || verify("Kscdh") || verify("5sc 6sc 7sc"));
}

TEST_F(Controller, ALeaderWhoseThreeOfSpadesWasEditedAwayCanStillLead) {
  controller().demoGame(short_);
  // Changes the live state directly, without a command. The duty to open with 3♠ must lapse when
  // the leader does not hold it, or no legal move would be left.
  state().getCollection(1).remove(ThreeOfSpades);
  EXPECT_TRUE(controller().verify(cards("5s")));
  EXPECT_THAT(state().getActions(), ElementsAre(Action(cards("5s"))));
}

// A seat that ignores the dealing callbacks and answers with the card's id as x, so a test can
// tell which card was asked for.
struct Seat : CardPlayerProtocol {
  void onDealingCardStarted() override {}
  void onDealingCardFinished() override {}
  void onCardDealt(unsigned, const Card&) override {}
  core::Transformation getCardTransformation(const Card& card) const override {
    return {.x = static_cast<float>(card.getId())};
  }
};

TEST_F(Controller, SeatsAnswerForCardsAndAreForgottenByAReset) {
  Seat seat;
  EXPECT_EQ(seat.getTransformation(xform::CardPosition(Card(7))).x, 7);
  // An empty position names no card to ask about.
  EXPECT_THROW(seat.getTransformation({}), std::runtime_error);

  EXPECT_THROW(manager().setPlayer(4, &seat), std::out_of_range);
  manager().setPlayer(3, &seat);
  EXPECT_EQ(manager().getPlayer(3), &seat);
  // The manager was given a plain pointer to a local object, so it has to forget it before the
  // test ends.
  manager().reset();
  EXPECT_EQ(manager().getPlayer(3), nullptr);
  EXPECT_EQ(ThirteenController::getCurrent(), nullptr);
}

}  // namespace
}  // namespace engine_mrvk::thirteen
