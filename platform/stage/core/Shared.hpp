#pragma once

#include <functional>

namespace stage {

namespace detail {
void destroyAtShutdown(std::function<void()> destroy);
}

// The one `T` of this run of the game, made on first use. It stands in for a function-local static,
// except that it ends at a known moment, in `destroySharedObjects`, while the director and the GL
// context still stand; and a test can therefore launch the game twice. Main thread only.
template <class T>
T& shared() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T;
    detail::destroyAtShutdown([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

// Destroys the shared objects, the youngest first: what a constructor used outlives its object.
void destroySharedObjects();

}  // namespace stage
