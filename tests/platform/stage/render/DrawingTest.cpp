/*
 * Builds small scenes and compares single pixels of the drawn window with colours worked out by
 * hand. Points are in window coordinates with y upwards, and seenAt() draws afresh at each call,
 * so a case can change a node and look again at once. The cases go from order, blending and sprite
 * frames to clips, programs, drawing into a texture and pictures that cannot be loaded.
 */
#include <glm/vec4.hpp>

#include "platform/stage/io/PropertyList.hpp"
#include "platform/stage/render/ClippingNode.hpp"
#include "platform/stage/render/Shapes.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using namespace stage::colors;
using support::LooksLike;
using support::plainImage;

class Drawing : public support::StageTest {
protected:
  static ColorLayer* box(Color color, Rect place) {
    auto* layer = make<ColorLayer>(color, place.size);
    layer->setPosition(place.origin);
    return layer;
  }

  static Color seenAt(Vec2 point) { return colorAt(screenshot(), point); }

  // Blue, with its top-left `corner` pixels red.
  static Image marked(int side, int corner) {
    Image image = plainImage(side, side, Blue);
    // Walks the corner row by row: with a corner of 20, i = 45 is x = 5, y = 2. Swapping the first
    // and third channels turns blue into red.
    for (int i = 0; i < corner * corner; ++i) {
      std::swap(image.pixel(i % corner, i / corner)[0], image.pixel(i % corner, i / corner)[2]);
    }
    return image;
  }
};

TEST_F(Drawing, NegativeZIsBehindTheParentAndHiddenNodesHideTheirChildren) {
  auto* parent = box(Red, {{10, 10}, {20, 20}});
  // Placed from the parent's origin, so it covers 20 to 40 across: x = 25 lies under the parent
  // and x = 35 beside it.
  parent->addChild(box(Green, {{10, 0}, {20, 20}}), -1);
  parent->addChild(box(Blue, {{0, 0}, {5, 5}}));
  scene().addChild(parent);
  EXPECT_EQ(seenAt({25, 20}), Red);
  EXPECT_EQ(seenAt({35, 20}), Green);
  EXPECT_EQ(seenAt({12, 12}), Blue);
  parent->setVisible(false);
  EXPECT_EQ(seenAt({12, 12}), Black);
}

TEST_F(Drawing, AlphaBlendsAdditionAddsAndTintCascadesOnlyOnRequest) {
  add<ColorLayer>(Color{100, 100, 100});
  addFrame("veil", {200, 0, 0, 128});
  auto* parent = add<Node>();
  auto* veil = make<Sprite>("veil");
  parent->addChild(veil);
  // At about half alpha, 200 over 100 gives 100 + 50 = 150, and 0 over 100 gives 50. Added
  // instead, the red is 100 + 100 = 200 and the rest stays 100.
  EXPECT_THAT(seenAt({5, 5}), LooksLike(Color{150, 50, 50}));
  veil->setBlend(Blend::Additive);
  EXPECT_THAT(seenAt({5, 5}), LooksLike(Color{200, 100, 100}));

  parent->setOpacity(128);
  parent->setColor({128, 128, 128});
  EXPECT_THAT(seenAt({5, 5}), LooksLike(Color{200, 100, 100}));
  parent->setCascadeOpacityEnabled(true);
  // The parent's half opacity now halves the red added, from 100 to 50; with the colour cascading
  // too it is halved again, to 25.
  EXPECT_THAT(seenAt({5, 5}), LooksLike(Color{150, 100, 100}));
  parent->setCascadeColorEnabled(true);
  EXPECT_THAT(seenAt({5, 5}), LooksLike(Color{125, 100, 100}));
}

TEST_F(Drawing, FramesOfASheetStandUprightAndShareOneDrawCall) {
  resources.write("pack.png", marked(40, 20).encodePng());
  // Columns 10 to 30 of the sheet: the frame's upper left quarter is red and the rest blue, so a
  // frame that is upside down, mirrored or cut at the wrong place shows.
  const ValueMap place{{"x", 10}, {"y", 0}, {"width", 20}, {"height", 40}};
  resources.write("pack.plist", writePropertyList({{"frames", ValueMap{{"card.png", place}}}}));
  spriteFrames().addSheet("pack.plist");
  add<Sprite>("card.png")->setPosition({10, 20});
  auto* flipped = add<Sprite>("card.png");
  flipped->setPosition({110, 20});
  flipped->setFlippedX(true);

  EXPECT_EQ(seenAt({5, 30}), Red);
  EXPECT_EQ(seenAt({15, 30}), Blue);
  EXPECT_EQ(seenAt({5, 10}), Blue);
  EXPECT_EQ(seenAt({115, 30}), Red);
  EXPECT_EQ(director().getRenderer().getDrawCallCount(), 1u);
}

TEST_F(Drawing, NineSliceCornersKeepTheirSizeUnlessTheBoxIsTooSmall) {
  auto* panel = add<Scale9Sprite>(SpriteFrame::covering(make<Texture>(marked(30, 8))));
  panel->setAnchorPoint({});
  panel->setContentSize({200, 100});
  EXPECT_EQ(seenAt({7, 93}), Red);
  // Stretched with the panel, the red would reach x = 53; a corner that keeps its size ends at 8.
  EXPECT_EQ(seenAt({9, 93}), Blue);
  EXPECT_EQ(seenAt({199, 0}), Blue);
  // Too low for its corners, the panel shrinks them across as well: at full size the red would
  // still cover x = 6.
  panel->setContentSize({200, 10});
  EXPECT_EQ(seenAt({2, 8}), Red);
  EXPECT_EQ(seenAt({6, 8}), Blue);
}

TEST_F(Drawing, ClipsNestAndLeaveNothingBehind) {
  auto* lines = make<DrawNode>(4.0f);
  lines->drawLine({0, 10}, {100, 10}, Green);
  lines->drawLine({0, 12}, {100, 12}, Green);  // overlapping must not count twice
  auto* square = make<DrawNode>();
  square->drawSolidRect({50, 0}, {200, 50}, Green);
  auto* outer = add<ClippingNode>(lines);
  auto* inner = make<ClippingNode>(square);
  inner->addChild(make<ColorLayer>(Blue));
  outer->addChild(make<ColorLayer>(Red));
  outer->addChild(inner);
  outer->addChild(box(Yellow, {{90, 0}, {50, 50}}));
  // An empty stencil lets nothing through; otherwise this white would cover the whole picture.
  add<ClippingNode>(make<DrawNode>())->addChild(make<ColorLayer>(White));
  add<ClippingNode>(box(Green, {{0, 0}, {10, 50}}))->addChild(make<ColorLayer>(White));

  const Image seen = screenshot();
  EXPECT_EQ(colorAt(seen, {20, 11}), Red);
  EXPECT_EQ(colorAt(seen, {60, 11}), Blue);
  EXPECT_EQ(colorAt(seen, {95, 11}), Yellow);
  EXPECT_EQ(colorAt(seen, {5, 11}), White);
  EXPECT_EQ(colorAt(seen, {60, 30}), Black);
  // Within the square and the yellow box but past the end of the lines, so the outer clip must
  // still hold after the inner one.
  EXPECT_EQ(colorAt(seen, {120, 11}), Black);
}

TEST_F(Drawing, AProgramAsksForItsUniformsAtEveryDrawingAndSurvivesARebuild) {
  auto* program = make<Program>(shader::PassThroughVertexSource, R"(
      precision mediump float;
      uniform vec4 u_ink;
      uniform sampler2D u_second;
      void main() { gl_FragColor = u_ink + texture2D(u_second, vec2(0.5)); })");
  ASSERT_NE(program, nullptr);
  auto* state = make<ProgramState>(program);
  glm::vec4 ink{1, 0, 0, 1};
  const Ptr<Texture> second = make<Texture>(plainImage(2, 2, Green));
  state->setUniformCallback("u_ink", [&](const Uniform& uniform) { uniform.set(ink); });
  state->setUniformCallback("u_second", [&](const Uniform& uniform) { uniform.set(*second); });
  addFrame("any", Blue);
  add<Sprite>("any")->setProgramState(state);
  // Red ink plus the green texture makes yellow.
  EXPECT_EQ(seenAt({5, 5}), Yellow);

  ink = {0, 0, 0, 1};
  // The callbacks belong to the state, not to the program, so they must still work once the
  // program is built again.
  ASSERT_TRUE(program->init());
  EXPECT_EQ(seenAt({5, 5}), Green);

  EXPECT_EQ(make<Program>(shader::PassThroughVertexSource, "nonsense"), nullptr);
  EXPECT_THAT(log.messages(LogLevel::Error), testing::Not(testing::IsEmpty()));
}

TEST_F(Drawing, RenderingToATextureClipsTooAndLeavesTheWindowAlone) {
  add<ClippingNode>(box(Green, {{0, 160}, {240, 160}}))->addChild(make<ColorLayer>(Red));
  const Image before = screenshot();
  const Image small = director().getRenderer().renderToImage(scene(), windowSize(), 120, 80);
  ASSERT_EQ(small.width(), 120);
  // The picture is a quarter of the window each way, but colorAt() is still given window points.
  EXPECT_EQ(colorAt(small, {100, 300}), Red);
  EXPECT_EQ(colorAt(small, {100, 100}), Black);
  EXPECT_TRUE(director().getRenderer().readPixels() == before);
}

TEST_F(Drawing, AMissingPictureIsReportedAndShowsNothing) {
  resources.write("broken.png", "not a picture");
  EXPECT_FALSE(add<Sprite>("broken.png", ImageSource::File)->getSpriteFrame());
  EXPECT_FALSE(add<Scale9Sprite>("absent.png")->getSpriteFrame());
  // Just one assertion is expected: the file that does not decode must not raise another.
  EXPECT_THAT(log.takeAssertions(), testing::ElementsAre(testing::HasSubstr("absent.png")));
  EXPECT_EQ(seenAt({0, 0}), Black);
}

}  // namespace
