/*
 * Moves a node by adding, at each update, only the part of the way gained since the last one.
 */
#include "libraries/qv-library/src/Classes/action/RelativeMove.hpp"

#include "platform/stage/core/Log.hpp"
#include "platform/stage/scene/Node.hpp"

namespace qv {

RelativeMoveBy* RelativeMoveBy::create(float seconds, stage::Vec2 delta) {
  return stage::make<RelativeMoveBy>(seconds, delta);
}

void RelativeMoveBy::startWithTarget(stage::Node* target) {
  Tween::startWithTarget(target);
  // Lets the same action run again from the beginning.
  done_ = 0;
}

void RelativeMoveBy::update(float progress) {
  stage::Node* node = getTarget();
  if (!node) return;
  // The exchange stores the new progress and returns the old: going from 0.25 to 0.6 adds 0.35 of
  // `delta_`.
  const stage::Vec2 step = delta_ * (progress - std::exchange(done_, progress));
  node->setNormalizedPosition(node->getNormalizedPosition() + step);
}

RelativeMoveTo* RelativeMoveTo::create(float seconds, stage::Vec2 end) {
  return stage::make<RelativeMoveTo>(seconds, end);
}

RelativeMoveBy* RelativeMoveTo::reverse() const {
  stage::failAssertion("a move to a place cannot be reversed");
  return nullptr;
}

void RelativeMoveTo::startWithTarget(stage::Node* target) {
  RelativeMoveBy::startWithTarget(target);
  // Known only now, since the node may have moved after the action was created.
  delta_ = end_ - target->getNormalizedPosition();
}

}  // namespace qv
