#pragma once

namespace stage {

// How many of each are alive, on the stage or off it: figures that must level off however long the
// game runs. Main thread only.
struct Census {
  int nodes = 0;
  int textures = 0;
  int listeners = 0;  // to touches, keys and named events, and timers
};

inline Census& census() {
  static Census alive;
  return alive;
}

// As a member, counts its owner among the listeners.
struct ListenerCount {
  ListenerCount() { ++census().listeners; }
  ListenerCount(const ListenerCount&) = delete;
  ListenerCount& operator=(const ListenerCount&) = delete;
  ~ListenerCount() { --census().listeners; }
};

}  // namespace stage
