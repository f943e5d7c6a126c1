#pragma once

#include <vector>

#include "platform/stage/actions/Action.hpp"

namespace stage {

// An action made of others. It is filled before it is run.
class CompositeAction : public Action {
public:
  void add(Action* part);
  void stop() override;

protected:
  std::vector<Ptr<Action>> parts_;
};

// Its parts one after the other. Time that one leaves over goes to the next in the same frame, so
// steps shorter than a frame keep their pace and none is skipped.
class Sequence : public CompositeAction {
public:
  float getDuration() const override;
  void startWithTarget(Node* target) override;
  std::optional<float> advance(float seconds) override;

private:
  std::size_t current_ = 0;
  bool currentStarted_ = false;
};

// Its parts side by side, for as long as the longest takes.
class Spawn : public CompositeAction {
public:
  float getDuration() const override;
  void startWithTarget(Node* target) override;
  std::optional<float> advance(float seconds) override;

private:
  std::vector<bool> finished_;
};

// Its parts in sequence, over and over.
class RepeatForever : public Sequence {
public:
  float getDuration() const override;
  std::optional<float> advance(float seconds) override;
};

// Its parts in sequence, on another node than the one that runs it. It holds that node.
class TargetedAction : public Sequence {
public:
  explicit TargetedAction(Node* target);
  ~TargetedAction() override;

  void startWithTarget(Node* runner) override;

private:
  Ptr<Node> forcedTarget_;
};

}  // namespace stage
