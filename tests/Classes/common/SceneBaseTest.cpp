/*
 * Exercises the developer's tools of a scene: the secret tapping gesture, the console and the
 * shader that outlines shapes. Each test starts at home with 1,000 in money, which the console
 * test counts on. The gesture and console are judged by the state they leave, the shader by the
 * colours of a screenshot.
 */
#include "Classes/common/SceneBase.hpp"

#include "Classes/common/ShapeOutline.hpp"
#include "libraries/qv-library/src/Classes/console/Console.hpp"
#include "platform/stage/render/Texture.hpp"
#include "tests/support/game/HomeTest.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace morvantelisk;

class DeveloperAids : public support::HomeTest {
protected:
  DeveloperAids() {
    launch({.money = 1'000});
    goHome();
  }

  // L and R are the side edges; anything else is the middle.
  void gesture(std::string_view taps) {
    const stage::Size window = stage::windowSize();
    for (const char side : taps) {
      tap(window.at({side == 'L' ? 0.02f : side == 'R' ? 0.98f : 0.5f, 0.5f}));
    }
  }
};

TEST_F(DeveloperAids, OnlyTheUnbrokenGestureFlipsTheToggle) {
  // These are the ten taps of the gesture in their order, but a dash taps the middle after the
  // fifth, and that breaks it.
  gesture("LRLLR-RLRRL-");
  EXPECT_FALSE(SceneBase::isDebugToggled());
  gesture("LRLLRRLRRL");
  EXPECT_TRUE(SceneBase::isDebugToggled());
  gesture("LRLLRRLRRL");
  EXPECT_FALSE(SceneBase::isDebugToggled());
}

TEST_F(DeveloperAids, TheConsoleChangesMoneyAndTheDeveloperMode) {
  SceneBase& scene = *find<SceneBase>();
  scene.addConsole();
  // Adding the console again must not put a second one into the scene.
  scene.addConsole();
  ASSERT_EQ(findAll<qv::Console>().size(), 1u);
  find<qv::Console>()->process("add money -400");
  find<qv::Console>()->process("enable dev mode");
  EXPECT_EQ(money(), 600);
  EXPECT_TRUE(qv::get<data::DeveloperMode>());
  // Taking 1,000 from the 600 left would give -400, but the money stops at 0.
  find<qv::Console>()->process("add money -1000");
  EXPECT_EQ(money(), 0) << "no debt is run up away from a table";
  scene.removeConsole();
  EXPECT_FALSE(find<qv::Console>());
}

TEST_F(DeveloperAids, TheOutlineShowsOnlyWhereThePictureIsClear) {
  initializeShaders();
  const auto textureOf = [](stage::Color color) {
    return stage::Ptr(stage::make<stage::Texture>(support::plainImage(40, 40, color)));
  };
  const auto drawn = [&](stage::Color picture, stage::Vec2 at) {
    auto* sprite = stage::make<stage::Sprite>(stage::SpriteFrame::covering(textureOf(picture)));
    // With its anchor at zero the picture's corner lies at the scene's origin, so the points
    // sampled below fall inside its 40 by 40.
    sprite->setAnchorPoint({});
    sprite->setProgramState(createShapeOutlineState());
    sprite->getProgramState()->setUniformCallback(
        "u_outline", [outline = textureOf(stage::colors::Black)](const stage::Uniform& uniform) {
          uniform.set(*outline);
        });
    // The sprite stays in the scene after the call, so the red one is still there when the clear
    // one is drawn.
    find<SceneBase>()->addChild(sprite, 1);
    return colorAt(screenshot(), at);
  };
  EXPECT_EQ(drawn(stage::colors::Red, {2, 2}), stage::colors::Red);
  // At the corner where the tint's swing has no room, the outline shows its base grey of 0.6.
  const stage::Color base = drawn(stage::colors::Clear, {0.5f, 19.5f});
  // A share of 0.6 of 255 is 153, and the tolerance of 3 leaves room for rounding.
  for (const int channel : {base.r, base.g, base.b}) EXPECT_NEAR(channel, 153, 3);
}

}  // namespace
