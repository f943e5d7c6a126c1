/*
 * Checks the helpers that walk, measure and test a tree of nodes, and the pool that lends nodes
 * out and takes them back. The trees are small and built with `child`, so the expected order and
 * rectangles can be worked out by hand.
 */
#include "libraries/qv-library/src/Classes/utility/NodeUtils.hpp"
#include "libraries/qv-library/src/Classes/utility/Pool.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using Utilities = support::StageTest;

Node* child(Node& parent, const std::string& name) {
  auto* node = make<Node>();
  node->setName(name);
  parent.addChild(node);
  return node;
}

TEST_F(Utilities, TheWalkTakesChildrenFirstAndLeavesProtectedOnesOut) {
  Node* root = child(scene(), "root");
  Node* leaf = child(*child(*root, "A"), "A1");
  child(*root, "B");
  auto* part = make<Node>();
  root->addProtectedChild(part);
  std::string order;
  // A parent comes after its children, and siblings keep the order in which they were added.
  qv::doRecursively(*root, [&](Node& node) { order += node.getName() + " "; });
  EXPECT_EQ(order, "A1 A B root ");

  qv::pauseAll(*root);
  EXPECT_TRUE(leaf->isPaused() && !part->isPaused());
  EXPECT_TRUE(qv::isActuallyVisible(leaf));
  root->setVisible(false);
  EXPECT_FALSE(qv::isActuallyVisible(leaf));
  // A node outside the running scene does not count as visible, although its own flag has not been
  // changed.
  EXPECT_FALSE(qv::isActuallyVisible(make<Node>()));
}

TEST_F(Utilities, TheCascadeSizeReachesAsDeepAsAsked) {
  auto* root = make<Node>();
  root->setContentSize({100, 50});
  Node* near = child(*root, "near");
  near->setContentSize({20, 20});
  near->setPosition({110, 0});
  // This node has no size but still counts as a point. It sits at (110, -5) seen from the root, so
  // it lowers the box by 5 and makes it 50 + 5 = 55 high.
  child(*near, "far")->setPosition({0, -5});
  EXPECT_EQ(qv::getCascadeContentSize(*root, 0), (Rect{{0, 0}, {100, 50}}));
  EXPECT_EQ(qv::getCascadeContentSize(*root, 1), (Rect{{0, 0}, {130, 50}}));
  EXPECT_EQ(qv::getCascadeContentSize(*root, 9), (Rect{{0, -5}, {130, 55}}));
}

TEST_F(Utilities, APoolReusesWhatIsGivenBackAndDropsWhatIsNot) {
  qv::Pool<Node> pool(make<Node>, [](Node* node) { node->setTag(7); });
  Node* first = pool.pop();
  // The pool has to keep the node alive over this step, as the test holds a bare pointer.
  step();
  // True asks for the reset function, which sets the tag to 7; the push with false further down
  // skips it.
  pool.push(first, true);
  EXPECT_EQ(pool.pop(), first);
  EXPECT_EQ(first->getTag(), 7);
  EXPECT_EQ(first->getReferenceCount(), 1u) << "one entry, however often it went round";

  const Weak<Node> forgotten = first;
  // Nothing was given back, so this makes a new node and the pool lets go of the first, which then
  // dies.
  const Ptr<Node> second = pool.pop();
  EXPECT_EQ(forgotten.get(), nullptr);
  pool.push(second, false);
  EXPECT_EQ(second->getTag(), Node::NoTag);
}

}  // namespace
