/*
 * Draws a small change to a scene twice, once where the picture differs from the last and once
 * whole, and expects the same pixels. A case calls settle() for the picture before, makes its
 * change, and calls expectSameAsWhole(), which renders, limits the redrawn area and compares the
 * pictures. The constructor builds the scene, and the rounds of a loop share its nodes, so their
 * changes add up.
 */
#include <glm/vec4.hpp>

#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/render/ClippingNode.hpp"
#include "platform/stage/render/Label.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/Shapes.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using namespace stage::colors;
using support::plainImage;

// 153,600 pixels, so SmallChange is 7,680: a little over three cards of 40 by 56, or 2,240 pixels
// each.
constexpr int WindowPixels = 480 * 320;
// A card's change may touch a few cards' worth of pixels, and no more.
constexpr int SmallChange = WindowPixels / 20;

// Green on the left, blue on the right, so that a flip shows.
SpriteFrame twoColours() {
  Image image = plainImage(40, 56, Blue);
  for (int y = 0; y < 56; ++y) {
    for (int x = 0; x < 20; ++x) std::swap(image.pixel(x, y)[1], image.pixel(x, y)[2]);
  }
  return SpriteFrame::covering(make<Texture>(image));
}

// Where the frames are drawn: into the kept picture, or into a back buffer that the window keeps.
enum class Into { KeptPicture, BackBuffer };

// A table of felt with a few cards, a text and a clipped window, which each case changes in one
// way. The picture drawn where it differs from the last must be the one drawn whole.
class Damage : public support::StageTest, public testing::WithParamInterface<Into> {
protected:
  Damage() {
    renderer().setBackBufferKept(GetParam() == Into::BackBuffer);
    step();
    auto* felt = add<ColorLayer>(Color{20, 90, 40});
    felt->setLocalZOrder(-1);
    card = add<Sprite>(twoColours());
    card->setPosition({100, 100});
    other = add<Sprite>(SpriteFrame::covering(make<Texture>(plainImage(40, 56, Yellow))));
    // The cards overlap, 80 to 120 across against 100 to 140, so a change of their order shows.
    other->setPosition({120, 110});
    label = add<Label>("150K", TextStyle{.fontSize = 20});
    label->setPosition({300, 250});
    // The stencil, 300 to 360 across and 60 to 100 up, lies wholly within the content: 2,400 of
    // the content's 40,000 pixels show.
    stencil = make<ColorLayer>(White, Size{60, 40});
    stencil->setPosition({300, 60});
    auto* clip = add<ClippingNode>(stencil);
    clipped = make<ColorLayer>(Red, Size{200, 200});
    clipped->setPosition({250, 20});
    clip->addChild(clipped);
  }

  static Renderer& renderer() { return director().getRenderer(); }

  static int damagedPixels() {
    int pixels = 0;
    for (const Viewport& damage : renderer().getLastDamage())
      pixels += damage.width * damage.height;
    return pixels;
  }

  // Draws the present moment as a frame of its own, and then whole.
  void expectSameAsWhole(const std::string& change, int mostPixels) {
    SCOPED_TRACE(change);
    // The damage is read straight after render(), because screenshot() draws too and a drawing
    // with nothing to change leaves no damage. No step() may come between the two pictures, or a
    // program that reads the time would differ in them.
    EXPECT_TRUE(director().render()) << "the change was not drawn";
    EXPECT_LE(damagedPixels(), mostPixels);
    const Image tracked = screenshot();
    renderer().redrawAll();
    EXPECT_TRUE(screenshot() == tracked) << "the picture differs from one drawn whole";
    // A change without effect would pass the comparison above, so the picture must also differ
    // from the one before.
    EXPECT_FALSE(tracked == before) << "the change does not show";
  }

  // Draws whatever is outstanding, so that the next damage comes from the change under test alone.
  void settle() {
    step();
    before = screenshot();
  }

  Sprite* card;
  Sprite* other;
  Label* label;
  Node* stencil;
  ColorLayer* clipped;
  Image before;
};

TEST_P(Damage, AStillFrameDrawsNothing) {
  settle();
  step(10);
  EXPECT_FALSE(director().render());
  EXPECT_EQ(damagedPixels(), 0);
  // Read without screenshot(), which would draw first.
  EXPECT_TRUE(renderer().readPixels() == before);
}

TEST_P(Damage, EveryChangeOfANodeIsDrawnAndNoMore) {
  // Held by a Ptr because two rounds share it: one adds it to the card, the next takes it off.
  const Ptr<Node> extra = make<ColorLayer>(Blue, Size{10, 10});
  const SpriteFrame yellow = other->getSpriteFrame();
  // The order counts: "shown" needs "hidden" before it. "clipped content" keeps to the limit only
  // if the damage is cut to the stencil, as the whole content has 40,000 pixels.
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"position",
       [&] {
         card->setPosition({103, 98});
       }},
      {"scale", [&] { card->setScale(1.1f); }},
      {"rotation", [&] { card->setRotation(15); }},
      {"colour", [&] { card->setColor(Red); }},
      {"opacity", [&] { card->setOpacity(120); }},
      {"hidden", [&] { card->setVisible(false); }},
      {"shown", [&] { card->setVisible(true); }},
      {"order", [&] { other->setLocalZOrder(-1); }},
      {"child added", [&] { card->addChild(extra); }},
      {"child removed", [&] { extra->removeFromParent(); }},
      {"picture", [&] { card->setSpriteFrame(yellow); }},
      {"flip",
       [&] {
         other->setSpriteFrame(twoColours());
         other->setFlippedX(true);
       }},
      {"blend", [&] { card->setBlend(Blend::Additive); }},
      {"text", [&] { label->setString("151K"); }},
      {"stencil",
       [&] {
         stencil->setPosition({310, 55});
       }},
      {"clipped content", [&] { clipped->setColor(Blue); }},
      {"action",
       [&] {
         card->runAction(actions::moveBy(1, {60, 0}));
       }},
  };
  for (const auto& [name, change] : changes) {
    settle();
    change();
    // The steps give the action time to move the card; the other changes are there at once.
    step(10);
    expectSameAsWhole(name, SmallChange);
  }
}

TEST_P(Damage, ClipsWithinClipsNothingnessAndManyChangesApartAreDrawnAsAWholePictureHasThem) {
  // A window within the clipped window, reaching out of it on the right.
  auto* innerStencil = make<ColorLayer>(White, Size{40, 30});
  // This window spans 330 to 370 across and 50 to 80 up, of which the outer one lets 30 by 20
  // pixels show.
  innerStencil->setPosition({330, 50});
  auto* inner = make<ClippingNode>(innerStencil);
  clipped->getParent()->addChild(inner);
  auto* innerContent = make<ColorLayer>(Yellow, Size{100, 100});
  innerContent->setPosition({300, 0});
  inner->addChild(innerContent);
  // Small lights in the corners, away from all else.
  std::vector<ColorLayer*> lights;
  // Five lights make 720 pixels, but one rectangle around them would take 470 by 310, far over the
  // limit of 15,360: the damage must stay in several.
  for (const Vec2 at : {Vec2{2, 2}, Vec2{460, 2}, Vec2{2, 300}, Vec2{460, 300}, Vec2{200, 300}}) {
    lights.push_back(add<ColorLayer>(Red, Size{12, 12}));
    lights.back()->setPosition(at);
  }

  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"content of the inner clip", [&] { innerContent->setColor(Blue); }},
      {"inner stencil",
       [&] {
         innerStencil->setPosition({340, 45});
       }},
      {"outer stencil, cutting the inner one",
       [&] {
         // The outer window now ends at x = 340, just where the inner one begins since the round
         // before, so nothing of the inner content may be left.
         stencil->setPosition({280, 60});
       }},
      {"scaled to nothing", [&] { card->setScale(0); }},
      {"scaled back", [&] { card->setScale(1); }},
      {"a child of one scaled to nothing",
       [&] {
         card->addChild(make<ColorLayer>(Blue, Size{10, 10}));
         card->setScale(0);
       }},
      {"every light",
       [&] {
         for (ColorLayer* light : lights) light->setColor(Green);
       }},
  };
  for (const auto& [name, change] : changes) {
    settle();
    change();
    step();
    expectSameAsWhole(name, 2 * SmallChange);
    EXPECT_LE(renderer().getLastDamage().size(), damage::MostDamagedRects) << name;
  }
}

TEST_P(Damage, ProgramsAreDrawnAgainWhenTheirUniformsOrTheTimeChange) {
  auto* timed = make<Program>(shader::PassThroughVertexSource, R"(
      precision mediump float;
      uniform vec4 u_time;
      void main() { gl_FragColor = vec4(fract(u_time.y), 0.5, 0.0, 1.0); })");
  auto* inked = make<Program>(shader::PassThroughVertexSource, R"(
      precision mediump float;
      uniform vec4 u_ink;
      void main() { gl_FragColor = u_ink; })");
  ASSERT_TRUE(timed && inked);
  glm::vec4 ink{1, 0, 0, 1};
  auto* inkState = make<ProgramState>(inked);
  // The callback reads `ink` by reference, so a later assignment changes the picture without a
  // call on any node.
  inkState->setUniformCallback("u_ink", [&](const Uniform& uniform) { uniform.set(ink); });
  card->setProgramState(inkState);
  other->setProgramState(make<ProgramState>(timed));

  settle();
  step();
  expectSameAsWhole("time", SmallChange);
  // Taken by hand, since settle() would step the time and the timed card would then change as
  // well.
  before = screenshot();
  ink = {0, 0, 1, 1};
  expectSameAsWhole("uniform", SmallChange);
}

// One of the same shape, and one of another, with bars beside the picture.
TEST_P(Damage, AResizedWindowIsDrawnWholeAndThenWhereItChanges) {
  for (const auto& [width, height] : {std::pair{960, 640}, std::pair{600, 320}}) {
    SCOPED_TRACE(width);
    settle();
    director().getView()->resizeWindow(width, height);
    step();
    EXPECT_TRUE(director().render());
    const Viewport viewport = director().getView()->getViewport();
    // Nothing drawn at the old size can be kept, so the damage must cover the viewport.
    EXPECT_EQ(damagedPixels(), viewport.width * viewport.height);
    renderer().redrawAll();
    const Image whole = screenshot();
    EXPECT_EQ(whole.width(), viewport.width);
    EXPECT_FALSE(director().render());
    EXPECT_TRUE(renderer().readPixels() == whole);

    settle();
    card->setPosition(card->getPosition() + Vec2{3, -2});
    step();
    expectSameAsWhole("a card moved",
                      SmallChange * viewport.width * viewport.height / WindowPixels);
  }
}

// Names the cases by mode, as in Into/Damage.AStillFrameDrawsNothing/BackBuffer, where the default
// would be a number.
INSTANTIATE_TEST_SUITE_P(Into, Damage, testing::Values(Into::KeptPicture, Into::BackBuffer),
                         [](const auto& info) {
                           return info.param == Into::BackBuffer ? "BackBuffer" : "KeptPicture";
                         });

}  // namespace
