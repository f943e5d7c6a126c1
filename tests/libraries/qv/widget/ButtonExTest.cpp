/*
 * Checks how the extended button looks and reacts when it is pressed, disabled, paused by a dialog
 * or cloned. The fixture places one red button of 100 by 40 around (100, 100), covering x 50 to
 * 150 and y 80 to 120. Colours are read from screenshots, where brightness adds its share of 255
 * to each channel.
 */
#include "libraries/qv-library/src/Classes/widget/ButtonEx.hpp"

#include "libraries/qv-library/src/Classes/dialog/Dialog.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using qv::detail::ButtonEx;
using support::LooksLike;

class ExtendedButton : public support::StageTest {
protected:
  ExtendedButton() {
    addFrame("red", colors::Red, 100, 40);
    addFrame("green", {0, 100, 0}, 100, 40);
    button = ButtonEx::create("red", "", "", ImageSource::SpriteFrame);
    button->setPosition(Center);
    scene().addChild(button);
  }

  static constexpr Vec2 Center{100, 100};
  ButtonEx* button;
};

TEST_F(ExtendedButton, ZoomsWithItsChildrenAndGoesGreyWhenDisabled) {
  auto* child = make<Node>();
  button->addChild(child);
  EXPECT_EQ(button->getChildrenCount(), 1u);
  events().beginTouch(Center);
  // Pressing zooms to 1.1 around the centre, so the lower left corner moves to 100 - 50 * 1.1 = 45
  // and 100 - 20 * 1.1 = 78.
  EXPECT_THAT(child->convertToWorldSpace({}), support::IsNear(45, 78));
  // x = 153 lies inside the zoomed edge at 155 but outside the plain one at 150, so the finger
  // does not slip off while pressing.
  EXPECT_TRUE(button->hitTest({153, 100}));
  EXPECT_FALSE(ButtonEx::getDefaultHitTester()({.location = {153, 100}}, *button));

  button->pressedStateBrightness(0.2f);
  button->loadTexture(Button::State::Pressed, "green");
  EXPECT_THAT(colorAt(screenshot(), Center), LooksLike(Color{51, 151, 51}));
  button->setEnabled(false);
  EXPECT_EQ(button->getContainer()->getScale(), 1);
  // Grey is made from the normal red picture, not from the pressed green one: 0.3086 * 255 = 79.
  EXPECT_THAT(colorAt(screenshot(), Center), LooksLike(Color{79, 79, 79}));
  events().endTouch(Center);
  button->setEnabled(true);
  EXPECT_EQ(colorAt(screenshot(), Center), colors::Red);
}

TEST_F(ExtendedButton, KeepsAPressedLookOfItsOwnUntilItsBrightnessChanges) {
  button->loadTexture(Button::State::Pressed, "green");
  button->pressedStateBrightness(0.2f);
  // The brightness is 0 already, so this changes nothing and the pressed look keeps its 0.2.
  button->setBrightness(0);
  events().beginTouch(Center);
  EXPECT_THAT(colorAt(screenshot(), Center), LooksLike(Color{51, 151, 51}));
  // A real change overrides the pressed look too: 0.1 * 255 rounds to 26 on top of the green.
  button->setBrightness(0.1f);
  EXPECT_THAT(colorAt(screenshot(), Center), LooksLike(Color{26, 126, 26}));
  events().endTouch(Center);
  EXPECT_THAT(colorAt(screenshot(), Center), LooksLike(Color{255, 26, 26}));
}

TEST_F(ExtendedButton, ShrinksBackUnderTheDialogThatItOpened) {
  button->setPressedActionEnabled(true);
  button->setClickListener([](Widget*) { make<qv::dialog::Dialog>()->show(); });
  events().beginTouch(Center);
  step();
  // One step takes the zoom a third of the way from 1 to 1.1.
  EXPECT_NEAR(button->getContainer()->getScale(), 1.033, 1e-3);
  events().endTouch(Center);
  run(0.1f);
  EXPECT_TRUE(button->isPaused());
  // A paused button cannot play its way back, so the scale has to be restored regardless.
  EXPECT_EQ(button->getContainer()->getScale(), 1);
}

TEST_F(ExtendedButton, ACloneKeepsItsTouchCallbackWhichHearsOnlyRealMoves) {
  std::vector<Vec2> moves;
  button->setTouchBeganCallback([](auto&, auto&) { FAIL() << "was replaced"; });
  button->setTouchMovedCallback(
      [&](const Touch& touch, Event&) { moves.push_back(touch.location); });
  button->setZoomingDuration(0.3f);
  auto* copy = dynamic_cast<ButtonEx*>(button->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getZoomingDuration(), 0.3f);
  // The copy lies exactly over the original and was added later, so the drags reach the copy.
  scene().addChild(copy);
  // A drag that ends where it began must not be reported as a move.
  drag(Center, Center);
  drag(Center, {110, 100}, 1);
  EXPECT_THAT(moves, testing::ElementsAre(Vec2{110, 100}));
}

}  // namespace
