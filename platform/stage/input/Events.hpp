#pragma once

#include <functional>
#include <string_view>

#include "platform/stage/core/Geometry.hpp"

namespace stage {

// An event on its way from the front-most listener to the last.
class Event {
public:
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }

private:
  bool stopped_ = false;
};

// The finger, or the mouse with its left button down, in world points.
struct Touch {
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;

  Vec2 getDelta() const { return location - previousLocation; }
};

// A listener's answer to a touch that begins.
enum class TouchClaim {
  Ignore,   // it hears no more of this touch
  Share,    // it follows the touch, and those behind it are asked too
  Swallow,  // it follows the touch, and nobody behind it is asked
};

// A touch that was claimed ends with exactly one of `ended` and `cancelled`. It is cancelled when
// the scene changes, or when it is found that the listener was paused or disabled meanwhile.
struct TouchHandlers {
  std::function<TouchClaim(const Touch&, Event&)> began;
  std::function<void(const Touch&, Event&)> moved;
  std::function<void(const Touch&, Event&)> ended;
  std::function<void(const Touch&, Event&)> cancelled;
};

enum class Key { Other = 0, Back = 6, Backspace, Enter };

struct KeyHandlers {
  std::function<void(Key, Event&)> pressed;
  std::function<void(Key, Event&)> released;
  std::function<void(std::string_view utf8, Event&)> typed;
};

// Gets what the sender attached, or null; it is valid for the call only.
using NamedEventHandler = std::function<void(const void* userData)>;

}  // namespace stage
