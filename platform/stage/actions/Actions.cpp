/*
 * Builds the animation vocabulary out of one tween class and the composites. A FunctionTween holds
 * a function that is run at the start, reads what it needs from the node and returns the function
 * that is then called with each progress. Instant steps are tweens of no duration, and groups are
 * composites filled from a list. Values that belong to one run live inside the returned function,
 * so starting again begins afresh.
 */
#include "platform/stage/actions/Actions.hpp"

#include <algorithm>
#include <cmath>

#include "platform/stage/actions/Composites.hpp"
#include "platform/stage/scene/Node.hpp"

namespace stage::actions {
namespace {

// A tween given as a function that looks at the node when the step begins, and returns what is to
// be done with each progress.
class FunctionTween : public Tween {
public:
  using Begin = std::function<std::function<void(float)>(Node&)>;

  FunctionTween(float seconds, Begin begin) : Tween(seconds), begin_(std::move(begin)) {}

  void startWithTarget(Node* target) override {
    Tween::startWithTarget(target);
    // Made anew at each start, so a repeated step reads the node's present values and forgets what
    // the last run had done. The target must not be null.
    apply_ = begin_(*target);
  }

  void update(float progress) override { apply_(progress); }

private:
  Begin begin_;
  std::function<void(float)> apply_;
};

Tween* tween(float seconds, FunctionTween::Begin begin) {
  return make<FunctionTween>(seconds, std::move(begin));
}

// With a duration of 0, the first advance() calls update(1) and finishes, so `act` runs once for
// each start. The inner lambda refers to the `act` stored in the tween's own `begin_`, which
// outlives it.
Action* instant(std::function<void(Node&)> act) {
  return tween(0, [act = std::move(act)](Node& node) { return [&](float) { act(node); }; });
}

Action* filled(CompositeAction* composite, std::initializer_list<Action*> parts) {
  for (Action* part : parts) composite->add(part);
  return composite;
}

// An easing may overshoot, so the value is clamped before it is narrowed: from 200 to 255 at
// progress 1.2 gives 266, which would not fit in eight bits.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress) {
  const float value = from + static_cast<float>(to - from) * progress;
  return static_cast<std::uint8_t>(std::lround(std::clamp<float>(value, 0, Opaque)));
}

}  // namespace

Action* sequence(std::initializer_list<Action*> steps) { return filled(make<Sequence>(), steps); }

Action* spawn(std::initializer_list<Action*> parts) { return filled(make<Spawn>(), parts); }

Action* repeatForever(std::initializer_list<Action*> steps) {
  return filled(make<RepeatForever>(), steps);
}

Action* targeted(Node* target, Action* action) {
  return filled(make<TargetedAction>(target), {action});
}

// Does nothing to the node; its use is the time that it takes up in a sequence.
Action* delay(float seconds) {
  return tween(seconds, [](Node&) { return [](float) {}; });
}

Action* call(std::function<void()> function) {
  return instant([function = std::move(function)](Node&) { function(); });
}

Action* show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

Tween* moveBy(float seconds, Vec2 delta) {
  return tween(seconds, [=](Node& node) {
    return [&node, delta, done = 0.0f](float progress) mutable {
      // Adds just the share gained since the last frame to wherever the node is now. For a delta
      // of 15, progress 0.2 and then 0.5 add 3 and then 4.5, so another action's moves are kept.
      node.setPosition(node.getPosition() + delta * (progress - std::exchange(done, progress)));
    };
  });
}

Tween* rotateBy(float seconds, float degrees) {
  return tween(seconds, [=](Node& node) {
    return [&node, degrees, done = 0.0f](float progress) mutable {
      // Works by shares as moveBy() does; setting an angle worked out from the start would undo
      // other turns.
      node.setRotation(node.getRotation() + degrees * (progress - std::exchange(done, progress)));
    };
  });
}

Tween* moveTo(float seconds, Vec2 position) {
  return tween(seconds, [=](Node& node) {
    return [&node, position, from = node.getPosition()](float progress) {
      // Sets the place outright from the one at the start, so moves made by others meanwhile are
      // overwritten.
      node.setPosition(
          {std::lerp(from.x, position.x, progress), std::lerp(from.y, position.y, progress)});
    };
  });
}

Tween* scaleTo(float seconds, float toX, float toY) {
  return tween(seconds, [=](Node& node) {
    return [&node, toX, toY, x = node.getScaleX(), y = node.getScaleY()](float progress) {
      node.setScale(std::lerp(x, toX, progress), std::lerp(y, toY, progress));
    };
  });
}

Tween* rotateTo(float seconds, float degrees) {
  return tween(seconds, [=](Node& node) {
    // The remainder lies between -180 and 180. From 350 to 10 the difference is -340 and the turn
    // 20, so the node goes from -10, which looks the same as 350, up to 10.
    const float turn = std::remainder(degrees - node.getRotation(), 360.0f);
    // Counting back from the goal makes the last step land on exactly `degrees`, not on that angle
    // plus a full turn.
    return [=, &node](float progress) { node.setRotation(degrees - turn * (1 - progress)); };
  });
}

Tween* tintTo(float seconds, Color color) {
  return tween(seconds, [=](Node& node) {
    return [&node, color, from = node.getColor()](float progress) {
      // The channels are mixed and clamped separately, so an overshoot in one does not spill into
      // another.
      node.setColor({mix(from.r, color.r, progress), mix(from.g, color.g, progress),
                     mix(from.b, color.b, progress)});
    };
  });
}

Tween* fadeTo(float seconds, std::uint8_t opacity) {
  return tween(seconds, [=](Node& node) {
    return [&node, opacity, from = node.getOpacity()](float progress) {
      node.setOpacity(mix(from, opacity, progress));
    };
  });
}

Tween* blink(float seconds, int times) {
  return tween(seconds, [=](Node& node) {
    return [&node, times, wasVisible = node.isVisible()](float progress) {
      // Each round is hidden in its first half and shown in its second: with 2 times, progress 0.2
      // gives phase 0.4, hidden, and 0.3 gives 0.6, shown.
      const float phase = std::fmod(progress * static_cast<float>(times), 1.0f);
      // At progress 1 the phase would be 0 and hide the node, so the end restores what was found
      // instead.
      node.setVisible(progress < 1 ? phase >= 0.5f : wasVisible);
    };
  });
}

}  // namespace stage::actions
