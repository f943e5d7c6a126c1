/*
 * Checks undo and redo over the tree of game states that commands build. Each test begins by
 * loading the same deal, which is itself a command, so undoing far enough leaves the tree with no
 * state at all.
 */
#include "engine/core/StateTree.hpp"

#include <gtest/gtest.h>

#include "engine/thirteen/Commands.hpp"
#include "tests/support/engine/CardText.hpp"

namespace engine_mrvk::thirteen {
namespace {

const State Dealt(PointMode::CountCard, quietDeal(), 0);

TEST(StateTree, ACommandAfterUndoReplacesWhatCouldBeRedone) {
  const auto tree = core::StateTree<State>::create();
  EXPECT_FALSE(tree->hasState() || tree->undo() || tree->redo());

  tree->processCommand(command::LoadGame(Dealt));
  tree->processCommand(command::Play(cards("3s")));
  tree->processCommand(command::Play(cards("5d")));
  EXPECT_TRUE(tree->undo() && tree->canRedo());
  tree->processCommand(command::Pass());
  EXPECT_FALSE(tree->redo());
  // The pass leaves 3♠ on the table; 5♦ would still be here if the undone play had survived.
  EXPECT_EQ(tree->getCurrentLeaf()->getState()->getWinningCollection(), cards("3s"));

  EXPECT_TRUE(tree->undo() && tree->undo());
  EXPECT_EQ(*tree->getCurrentLeaf()->getState(), Dealt);
  EXPECT_TRUE(tree->undo());
  EXPECT_FALSE(tree->hasState() || tree->canUndo());
}

TEST(StateTree, ReleasesAHistoryDeeperThanTheStack) {
  const auto tree = core::StateTree<State>::create();
  tree->processCommand(command::LoadGame(Dealt));
  for (int i = 0; i < 200'000; ++i) tree->processCommand(command::Pass());

  while (tree->undo()) {
  }
  // Replaces everything that was undone, so the whole chain is released at once. Freeing it by one
  // nested destructor call per node would use stack in proportion to its length.
  tree->processCommand(command::LoadGame(Dealt));
  EXPECT_FALSE(tree->canRedo());
}

}  // namespace
}  // namespace engine_mrvk::thirteen
