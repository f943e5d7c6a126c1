#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "platform/stage/render/SpriteFrame.hpp"
#include "tests/support/stage/Driver.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/TemporaryFolder.hpp"

namespace support {

// A picture of one colour.
stage::Image plainImage(int width, int height, stage::Color color);

// A running stage of 480 × 320 points, one pixel each, with an empty scene, the game's fonts, and a
// temporary folder as its resource root.
class StageTest : public testing::Test, public Driver {
protected:
  StageTest();

  static stage::Scene& scene() { return *stage::director().getRunningScene(); }

  // Makes a `T` and adds it to the scene.
  template <class T, class... Arguments>
  static T* add(Arguments&&... arguments) {
    T* node = stage::make<T>(std::forward<Arguments>(arguments)...);
    scene().addChild(node);
    return node;
  }

  // Adds a sprite frame of one colour to the cache.
  static void addFrame(const std::string& name, stage::Color color, int width = 20,
                       int height = 20);

  LogCapture log;
  TemporaryFolder resources;
  // A test may reset it, to see what shutting down does.
  std::optional<stage::Director> theDirector{std::in_place};
};

MATCHER_P2(IsNear, x, y, "") { return (arg - stage::Vec2(x, y)).lengthSquared() < 1e-4f; }

MATCHER_P(LooksLike, color, "") {
  constexpr int Rounding = 2;
  return std::abs(arg.r - color.r) <= Rounding && std::abs(arg.g - color.g) <= Rounding &&
         std::abs(arg.b - color.b) <= Rounding;
}

}  // namespace support
