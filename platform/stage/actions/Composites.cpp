/*
 * Runs actions made of other actions, one after another or side by side. Time flows through
 * advance(): a part that finishes returns what it did not need, and the composite passes that on
 * or returns it to its own caller. Any part may stop the whole from inside its step, so the target
 * is checked after each part has run, and a null one ends the work at once.
 */
#include "platform/stage/actions/Composites.hpp"

#include <algorithm>
#include <limits>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/scene/Node.hpp"
#include "platform/stage/scene/Scheduler.hpp"

namespace stage {

void CompositeAction::add(Action* part) {
  // A null part is left out, so the loops over the parts need no check.
  if (expect(part != nullptr, "there is an action to add")) parts_.emplace_back(part);
}

void CompositeAction::stop() {
  Action::stop();
  for (const auto& part : parts_) part->stop();
}

float Sequence::getDuration() const {
  float sum = 0;
  for (const auto& part : parts_) sum += part->getDuration();
  return sum;
}

void Sequence::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

std::optional<float> Sequence::advance(float seconds) {
  for (; current_ < parts_.size(); ++current_) {
    // A part starts when its turn comes, not with the sequence, so it sees the node as the earlier
    // parts left it. The flag keeps it from starting again in the next frame.
    if (!std::exchange(currentStarted_, true)) parts_[current_]->startWithTarget(getTarget());
    const auto leftOver = parts_[current_]->advance(seconds);
    if (!leftOver || !getTarget()) return std::nullopt;
    // The rest goes to the next part within the same frame: with parts of 0.1 and 0.5 seconds and
    // a frame of 0.25, the second gets 0.15.
    seconds = *leftOver;
    currentStarted_ = false;
  }
  return seconds;
}

float Spawn::getDuration() const {
  float longest = 0;
  for (const auto& part : parts_) longest = std::max(longest, part->getDuration());
  return longest;
}

void Spawn::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  finished_.assign(parts_.size(), false);
  for (const auto& part : parts_) part->startWithTarget(target);
}

std::optional<float> Spawn::advance(float seconds) {
  float leftByAll = seconds;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (finished_[i]) continue;
    const auto leftOver = parts_[i]->advance(seconds);
    if (!getTarget()) return std::nullopt;
    finished_[i] = leftOver.has_value();
    // The part that ends last decides what is left: parts of 0.1 and 0.2 seconds in a frame of
    // 0.25 leave 0.15 and 0.05, so 0.05 is returned. An unfinished part counts as 0.
    leftByAll = std::min(leftByAll, leftOver.value_or(0));
  }
  if (std::find(finished_.begin(), finished_.end(), false) != finished_.end()) return std::nullopt;
  return leftByAll;
}

// Also makes a composite that holds this one infinite; the length of a single round comes from
// Sequence::getDuration().
float RepeatForever::getDuration() const { return std::numeric_limits<float>::infinity(); }

std::optional<float> RepeatForever::advance(float seconds) {
  while (const auto leftOver = Sequence::advance(seconds)) {
    startWithTarget(getTarget());
    // A round that takes no time would never use the frame up.
    if (Sequence::getDuration() <= TimeTolerance) break;
    // What the round did not use runs the next one, so the rhythm does not drift with the frame
    // rate.
    seconds = *leftOver;
  }
  return std::nullopt;
}

TargetedAction::TargetedAction(Node* target) : forcedTarget_(target) {}

TargetedAction::~TargetedAction() = default;

// Ignores the node that the surrounding action runs on, and hands the parts the fixed one.
void TargetedAction::startWithTarget(Node*) { Sequence::startWithTarget(forcedTarget_); }

}  // namespace stage
