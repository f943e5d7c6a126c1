#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "platform/stage/actions/Action.hpp"
#include "platform/stage/actions/Easing.hpp"
#include "platform/stage/core/Color.hpp"
#include "platform/stage/core/Geometry.hpp"

// The vocabulary of animation. Each function makes a new, autoreleased action:
//
//   using namespace stage::actions;
//   label->runAction(sequence({spawn({moveBy(3, {0, 15}), fadeOut(3)}), removeSelf()}));
namespace stage::actions {

Action* sequence(std::initializer_list<Action*> steps);
Action* spawn(std::initializer_list<Action*> parts);
Action* repeatForever(std::initializer_list<Action*> steps);
Action* targeted(Node* target, Action* action);

Action* delay(float seconds);
Action* call(std::function<void()> function);
Action* show();
Action* hide();
Action* removeSelf();

// Relative changes add up with whatever else moves or turns the node meanwhile.
Tween* moveBy(float seconds, Vec2 delta);
Tween* rotateBy(float seconds, float degrees);

// These go from the value that the node has when the step begins.
Tween* moveTo(float seconds, Vec2 position);
Tween* scaleTo(float seconds, float x, float y);
inline Tween* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }
Tween* rotateTo(float seconds, float degrees);  // the short way round
Tween* tintTo(float seconds, Color color);
Tween* fadeTo(float seconds, std::uint8_t opacity);
inline Tween* fadeIn(float seconds) { return fadeTo(seconds, Opaque); }
inline Tween* fadeOut(float seconds) { return fadeTo(seconds, 0); }

// Hides and shows the node `times` times, and leaves it as it found it.
Tween* blink(float seconds, int times);

}  // namespace stage::actions
