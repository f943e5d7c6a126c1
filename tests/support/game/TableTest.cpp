/*
 * Plays at the table through taps, and reads back what its nodes show. A table is opened by way of
 * a saved game or afresh; then `waitForTurn` lets the event queue drain before `makeMove` picks
 * cards and presses a button. The checks compare visible nodes with the controller's state, so
 * they make sense only once the queue is empty.
 */
#include "tests/support/game/TableTest.hpp"

#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "engine/thirteen/ThirteenController.hpp"

namespace support {

using namespace morvantelisk;
using thirteen::textOf;

void TableTest::openTable(bool isNewGame, PointMode mode) {
  GameScene_MRVK::openScene(isNewGame, mode);
  runUntil([] { return !stage::director().isChangingScene(); });
}

void TableTest::openTableAt(const State& state) {
  showEmptyScene();  // A table that is open saves its own game as it closes.
  GameData_MRVK game(state, {});
  for (const unsigned seat : Seats) {
    game.setPlayerProfile(seat, PlayerProfile::AllProfiles[seat]);
    // The user's own money stays as it was.
    if (seat != UserSeat) qv::set<data::Money>(OpponentsMoney, seat);
  }
  Preferences::getInstance().saveGame(state.getPointMode(), game);
  openTable(false, state.getPointMode());
  step(2);
}

bool TableTest::waitForTurn() {
  const auto caughtUp = [] { return !eventQueue().getNextEvent(); };
  // An empty queue is not enough: the play button must show too, unless the game is over. If the
  // 120 s run out, the test is marked as failed but goes on from here.
  runUntil([&] { return caughtUp() && (currentState().isOver() || find("playButton")); }, 120);
  run(0.2f);  // for the cards to come to rest
  return !currentState().isOver();
}

void TableTest::tapCard(Card card, const stage::Node* within) {
  for (const CardSprite_MRVK* sprite : findAll<CardSprite_MRVK>()) {
    // Without `within` only the user's hand counts, so the same card lying in a pile is not
    // tapped.
    if (sprite->getCard() == card && liesWithin(*sprite, within ? within : &userHand())) {
      return tap(sprite->convertToWorldSpace({4, 42}));  // on the edge that no neighbour covers
    }
  }
  ADD_FAILURE() << "no " << textOf(card) << " to tap";
}

// Taps only the cards whose selection differs from the wish: with 3 and 4 selected and 4 and 5
// wanted, it taps 3 and 5. A wanted card that is not in the hand is passed over without a failure.
void TableTest::pick(CardCollection cards) {
  // The first tap of a turn may raise a whole move, of which the second pass drops the rest.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Card card : userHand().getCollection()) {
      if (cards.contains(card) != userHand().getSelectedCardCollection().contains(card)) {
        tapCard(card);
      }
    }
  }
}

void TableTest::playCards(CardCollection cards) {
  pick(cards);
  tap("playButton");
}

void TableTest::makeMove() {
  // `back` needs at least one legal move, so call this only after `waitForTurn` has returned true.
  const thirteen::Action move = currentState().getLegalMoves(UserSeat).back();
  move.isPass() ? tap("passButton") : playCards(move.getCollection());
}

// Failures are looked at before each wait, so after a wait that ran out at most one more move is
// tried.
void TableTest::playToEnd() {
  while (!HasFailure() && waitForTurn()) makeMove();
}

// A label that is not visible reads the same as a blank one.
std::string TableTest::textIn(std::string_view seat, std::string_view name) {
  const auto* label = findIn<stage::Text>(seat, name);
  return label ? label->getString() : "";
}

CardSpriteCollection_MRVK& TableTest::userHand() {
  auto* hand = findIn<CardSpriteCollection_MRVK>("userController", "cardSpriteCollection");
  if (!hand) throw std::logic_error("the user's hand is not shown");
  return *hand;
}

std::vector<CardSpriteCollection_MRVK*> TableTest::piles() {
  std::vector<CardSpriteCollection_MRVK*> found;
  // Throws if no deck is visible. Children of other kinds are skipped, and the order is the deck's
  // own.
  for (const auto& child : find("deck")->getChildren()) {
    if (auto* pile = dynamic_cast<CardSpriteCollection_MRVK*>(child.get())) found.push_back(pile);
  }
  return found;
}

bool TableTest::showsFrame(const stage::Node* sprite, const std::string& frame) {
  // The cast gives null for a null node as well as for one that is no sprite, and both count as
  // false.
  const auto* picture = dynamic_cast<const stage::Sprite*>(sprite);
  return picture && picture->getSpriteFrame().name == frame;
}

TableTest::Purses TableTest::purses() { return {money(0), money(1), money(2), money(3)}; }

void TableTest::expectViewsMatchState() {
  const State& state = currentState();
  for (const unsigned seat : Seats) {
    SCOPED_TRACE("seat " + std::to_string(seat));
    // The user's seat is looked up in its controller while that is visible, and otherwise under
    // "player" and its number, like the rest.
    const bool user = seat == UserSeat && find("userController");
    const std::string view = user ? "userController" : "player" + std::to_string(seat);
    const CardCollection hand = state.getCollection(seat);
    // Cards are compared for the user and for seats that have finished; the others show only a
    // count.
    if (user || state.isFinished(seat)) {
      const auto* shown = findIn<CardSpriteCollection_MRVK>(view, "cardSpriteCollection");
      // A failure here leaves the whole function, so later seats and the middle go unchecked.
      ASSERT_TRUE(shown);
      EXPECT_EQ(textOf(shown->getCollection()), textOf(hand));
    } else {
      EXPECT_EQ(textIn(view, "counterLabel"), std::to_string(hand.size()));
    }
  }
  if (state.isOver()) return;
  // With no piles the middle reads as an empty collection, which must then equal the state's
  // winning one.
  EXPECT_EQ(textOf(piles().empty() ? CardCollection() : piles().back()->getCollection()),
            textOf(state.getWinningCollection()));
}

bool TableTest::liesWithin(const stage::Node& node, const stage::Node* ancestor) {
  // Starts at the parent, so a node does not lie within itself. A null ancestor, as from a seat
  // that is not shown, matches nothing.
  for (const stage::Node* parent = node.getParent(); parent; parent = parent->getParent()) {
    if (parent == ancestor) return true;
  }
  return false;
}

}  // namespace support
