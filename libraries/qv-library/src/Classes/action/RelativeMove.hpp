#pragma once

#include "platform/stage/actions/Action.hpp"
#include "platform/stage/core/Geometry.hpp"

namespace qv {

// A move in fractions of the parent's size, which adds up with whatever else moves the node.
class RelativeMoveBy : public stage::Tween {
public:
  static RelativeMoveBy* create(float seconds, stage::Vec2 delta);
  RelativeMoveBy(float seconds, stage::Vec2 delta) : Tween(seconds), delta_(delta) {}

  virtual RelativeMoveBy* clone() const { return create(getDuration(), delta_); }
  virtual RelativeMoveBy* reverse() const { return create(getDuration(), -delta_); }

  void startWithTarget(stage::Node* target) override;
  void update(float progress) override;

protected:
  stage::Vec2 delta_;

private:
  float done_ = 0;
};

// The move that takes the node from where it is at the start to a normalized position.
class RelativeMoveTo : public RelativeMoveBy {
public:
  static RelativeMoveTo* create(float seconds, stage::Vec2 end);
  RelativeMoveTo(float seconds, stage::Vec2 end) : RelativeMoveBy(seconds, {}), end_(end) {}

  RelativeMoveTo* clone() const override { return create(getDuration(), end_); }
  // There is none: a failed assertion, and null.
  RelativeMoveBy* reverse() const override;

  void startWithTarget(stage::Node* target) override;

private:
  stage::Vec2 end_;
};

}  // namespace qv
