/*
 * Checks the colour matrices as plain arithmetic, then the programs built from them by drawing and
 * reading pixels back. The adjustments are kept in an `HsvProtocol`, which rebuilds its matrix on
 * request, and the sprite must draw what the same matrices give on paper. The blur programs are
 * measured on a single bright dot. The shader registry is tested last: it takes sources by name,
 * compiles them when a program is first needed and reports misuse through assertions.
 */
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "libraries/qv-library/src/Classes/shader/BlurShaders.hpp"
#include "libraries/qv-library/src/Classes/shader/ColorMatrix.hpp"
#include "libraries/qv-library/src/Classes/shader/ShaderManager.hpp"
#include "libraries/qv-library/src/Classes/widget/Scale9SpriteWithHsv.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using support::LooksLike;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Shaders = support::StageTest;

TEST(ColorMatrices, MapColoursAsDefined) {
  // Results are not clamped: contrast 2 moves 0 away from the middle to (0 - 0.5) * 2 + 0.5 =
  // -0.5. A hue turn of 120 cycles the channels, so that 0.9 moves from blue to red in the last
  // row; for pure red it also takes 0.301 off each channel.
  const struct {
    glm::mat4 matrix;
    glm::vec3 from, to;
  } cases[] = {
      {qv::createSaturationMatrix(0), {1, 0, 0}, glm::vec3(0.3086f)},
      {qv::createBrightnessMatrix(0.2f), glm::vec3(0.5f), glm::vec3(0.7f)},
      {qv::createContrastMatrix(2), {0.75f, 0.5f, 0}, {1, 0.5f, -0.5f}},
      {qv::createHueMatrix(360), {0.2f, 0.5f, 0.9f}, {0.2f, 0.5f, 0.9f}},
      {qv::createHueMatrix(120), {1, 0, 0}, {-0.301f, 0.699f, -0.301f}},
      {qv::createHueMatrix(120), {0.2f, 0.5f, 0.9f}, {0.9f, 0.2f, 0.5f}},
  };
  for (const auto& [matrix, from, to] : cases) {
    const glm::vec3 got = qv::transformRGB(matrix, from);
    EXPECT_LT(glm::distance(got, to), 2e-3f) << got.r << " " << got.g << " " << got.b;
  }
}

TEST(ColorMatrices, AreRebuiltOnlyAfterAChangeAndThenFromEveryAdjustment) {
  const auto expectMatrix = [](const qv::HsvProtocol& hsv, const glm::mat4& expected) {
    for (int column = 0; column < 4; ++column) {
      EXPECT_LT(glm::distance(hsv.getHsvMatrix()[column], expected[column]), 1e-5f) << column;
    }
  };
  // Hue first, then saturation, brightness and contrast.
  const auto all = [](float hue, float saturation, float brightness, float contrast) {
    // glm multiplies column vectors, so the rightmost matrix acts first. The order matters because
    // these matrices do not commute in general.
    return qv::createContrastMatrix(contrast) * qv::createBrightnessMatrix(brightness) *
           qv::createSaturationMatrix(saturation) * qv::createHueMatrix(hue);
  };
  qv::HsvProtocol hsv;
  // The first call settles the matrix, so that the next one can show that nothing is left to do.
  hsv.updateMatrix();
  expectMatrix(hsv, glm::mat4(1));
  EXPECT_FALSE(hsv.updateMatrix());

  hsv.setSaturation(0.5f);
  EXPECT_TRUE(hsv.updateMatrix());
  expectMatrix(hsv, all(0, 0.5f, 0, 1));
  // Setting the value it already has does not count as a change.
  hsv.setSaturation(0.5f);
  EXPECT_FALSE(hsv.updateMatrix());

  hsv.setHue(90);
  // Two changes are covered by one rebuild, which must also keep the saturation set earlier.
  hsv.setContrast(2);
  EXPECT_TRUE(hsv.updateMatrix());
  expectMatrix(hsv, all(90, 0.5f, 0, 2));
  hsv.setBrightness(0.2f);
  hsv.setSaturation(1);
  EXPECT_TRUE(hsv.updateMatrix());
  expectMatrix(hsv, all(90, 1, 0.2f, 2));
}

TEST_F(Shaders, AnHsvSpriteDrawsWhatTheMatricesSayAndKeepsItsProgram) {
  addFrame("paint", {51, 128, 204});
  addFrame("glass", {51, 128, 204, 0});
  const glm::vec3 expected =
      255.0f * glm::clamp(qv::transformRGB(
                              qv::createContrastMatrix(1.5f) * qv::createBrightnessMatrix(0.1f) *
                                  qv::createSaturationMatrix(0.6f) * qv::createHueMatrix(70),
                              glm::vec3(51, 128, 204) / 255.0f),
                          0.0f, 1.0f);
  auto* sprite = qv::Scale9SpriteWithHsv::createWithSpriteFrameName("paint");
  sprite->setContrast(1.5f);
  sprite->setHue(70);
  sprite->setBrightness(0.1f);
  sprite->setSaturation(0.6f);
  // Clearing the program state must not take the colour adjustment away.
  sprite->setProgramState(nullptr);
  scene().addChild(sprite);
  const glm::u8vec3 bytes(expected);
  EXPECT_THAT(colorAt(screenshot(), {5, 5}), LooksLike(Color{bytes.r, bytes.g, bytes.b}));
  // After the renderer is recreated, the sprite must look the same without being set up again.
  events().dispatch(RendererRecreatedEvent);
  EXPECT_THAT(colorAt(screenshot(), {5, 5}), LooksLike(Color{bytes.r, bytes.g, bytes.b}));

  sprite->setSpriteFrame("glass");
  // Alpha is 0 in this frame, so added brightness must not make it visible against the black
  // background.
  sprite->setBrightness(0.9f);
  EXPECT_EQ(colorAt(screenshot(), {5, 5}), colors::Black);
}

TEST_F(Shaders, BlurProgramsSpreadADotByTheBellCurve) {
  constexpr int Side = 16;
  Image dot = support::plainImage(Side, Side, colors::Black);
  // Image rows count from the top and stage points from the bottom: row 7 of 16 is 16 - 1 - 7 = 8
  // from below.
  dot.pixel(8, 7)[0] = 255;  // the point (8, 8) from below
  auto* sprite = add<Sprite>(SpriteFrame::covering(make<Texture>(dot)));
  sprite->setAnchorPoint({});
  const struct {
    bool vertical;
    int radius;
    bool linear;
  } cases[] = {{false, 4, true}, {false, 3, true}, {true, 4, false}, {true, 0, true}};
  for (const auto& [vertical, radius, linear] : cases) {
    const auto build = vertical ? qv::createVerticalBlurProgram : qv::createHorizontalBlurProgram;
    Program* program = build(Side, radius, linear, 2);
    ASSERT_NE(program, nullptr);
    // Asking again with the same values returns the same program instead of building another.
    EXPECT_EQ(build(Side, radius, linear, 2), program);
    sprite->setProgramState(make<ProgramState>(program));

    // The bell has a sigma of 2, as d * d / 8 is d * d / (2 * 2 * 2), and is cut to 0 beyond the
    // radius. Dividing by the total keeps the brightness: for radius 4 the total is about 4.90, so
    // the centre shows 255 / 4.90 = 52.
    const auto bell = [&](int d) { return std::abs(d) > radius ? 0 : std::exp(-d * d / 8.0); };
    double total = 0;
    for (int d = -radius; d <= radius; ++d) total += bell(d);
    const Image seen = screenshot();
    // Runs past the largest radius of 4, so that light spilling too far is noticed as well.
    for (int d = -6; d <= 6; ++d) {
      const Vec2 along = (vertical ? Vec2{0, 1} : Vec2{1, 0}) * static_cast<float>(d);
      EXPECT_NEAR(colorAt(seen, Vec2{8, 8} + along).r, 255 * bell(d) / total, 2) << radius << d;
    }
  }
  // Linear sampling reads two texels at once, so the eight neighbours of radius 4 need four
  // coordinates.
  EXPECT_THAT(qv::createBlurFragmentShader(4, true, 2), testing::HasSubstr("v_blurTexCoords[4];"));
}

TEST_F(Shaders, TheRegistryReportsMisuseAndKeepsTheFirstOfAName) {
  qv::ShaderManager& shaders = qv::ShaderManager::getInstance();
  // Sources are not compiled when they are added, so this one causes no report until a program is
  // asked for.
  shaders.addShader("broken", "?", "?");
  qv::createHsvProgramState();
  Program* first = shaders.getProgram("qv_hsv_program");
  ASSERT_NE(first, nullptr);
  shaders.addShader("qv_hsv_program", "?", "?");
  EXPECT_THAT(log.takeAssertions(), ElementsAre(HasSubstr("qv_hsv_program is added once")));
  events().dispatch(RendererRecreatedEvent);
  // The same pointer must survive the recreation, since program states may still refer to it.
  EXPECT_EQ(shaders.getProgram("qv_hsv_program"), first);

  // A second one of a name that has not been compiled yet is not what gets compiled.
  shaders.addShader("white", shader::PassThroughVertexSource,
                    "precision mediump float;\nvoid main() { gl_FragColor = vec4(1.0); }\n");
  shaders.addShader("white", "?", "?");
  EXPECT_THAT(log.takeAssertions(), ElementsAre(HasSubstr("white is added once")));
  // "?" does not compile, so a program here proves that the first source was kept.
  EXPECT_NE(shaders.createProgramState("white"), nullptr);

  EXPECT_EQ(shaders.createProgramState("broken"), nullptr);
  EXPECT_EQ(shaders.getProgram("absent"), nullptr);
  EXPECT_THAT(log.takeAssertions(),
              ElementsAre(HasSubstr("broken compiles"), HasSubstr("absent has been added")));
}

}  // namespace
