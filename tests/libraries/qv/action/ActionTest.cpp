/*
 * Runs the library's action builders and relative moves on nodes of a test stage. Time passes when
 * `run` is called, so each check sees the state at a chosen moment.
 */
#include "libraries/qv-library/src/Classes/action/Builders.hpp"
#include "libraries/qv-library/src/Classes/action/RelativeMove.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using support::IsNear;
using LibraryActions = support::StageTest;

TEST_F(LibraryActions, BuildersRunWhatTheyWereGivenInOrderOrTogether) {
  std::string story;
  // The parts run side by side, so this lasts 0.5 s, the longer delay, and not 0.75 s.
  auto* together = qv::Spawn::create()->delay(0.5f)->with([&] { story += "b"; })->delay(0.25f);
  auto* sequence = qv::Sequence::create()->then([&] { story += "a"; })->delay(0.25f);
  // The empty sequence must add no time: 0.25 + 0.5 + 0 = 0.75 s.
  sequence->then(together)->then(qv::Sequence::create())->then([&] { story += "c"; });
  EXPECT_EQ(sequence->getDuration(), 0.75f);
  add<Node>()->runAction(sequence);
  // "b" comes at 0.25 s, when the spawn starts; "c" has to wait until 0.75 s.
  run(0.7f);
  EXPECT_EQ(story, "ab");
  run(0.05f);
  EXPECT_EQ(story, "abc");
}

TEST_F(LibraryActions, RelativeMovesCarryAlongWhatOthersDo) {
  auto* node = add<Node>();
  node->setPosition({96, 160});
  auto* move = qv::RelativeMoveBy::create(1, {0.5f, 0});
  const Ptr<Action> back = move->clone()->reverse();
  node->runAction(move);
  run(0.5f);
  // Shifts the node halfway through the relative move, which must add its steps to the new
  // position and not overwrite it: 160 + 32 is 0.6 of the height.
  node->runAction(actions::moveBy(0, {0, 32}));
  run(0.5f);
  EXPECT_THAT(node->getNormalizedPosition(), IsNear(0.7f, 0.6f));
  node->runAction(back);
  // Takes back just the 0.5 of the width, so the 32 points from the other action remain.
  run(1);
  EXPECT_THAT(node->getNormalizedPosition(), IsNear(0.2f, 0.6f));

  auto* toCorner = qv::RelativeMoveTo::create(1, {1, 1});
  EXPECT_EQ(toCorner->reverse(), nullptr);
  EXPECT_THAT(log.takeAssertions(), testing::ElementsAre(testing::HasSubstr("reverse")));
  node->runAction(toCorner->clone());
  run(1);
  EXPECT_THAT(node->getNormalizedPosition(), IsNear(1, 1));
}

}  // namespace
