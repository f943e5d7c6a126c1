/*
 * Drives the widgets as a player would, by touches and keys, and judges them by their callbacks
 * and by pixels of a screenshot. The fixture supplies plain coloured pictures, so that one pixel
 * tells which picture is shown and how far it reaches. Its counter `clicks` is shared: the buttons
 * raise it, and some tests count other events with it.
 */
#include "platform/stage/widgets/Button.hpp"
#include "platform/stage/widgets/ControlButton.hpp"
#include "platform/stage/widgets/EditBox.hpp"
#include "platform/stage/widgets/ScrollView.hpp"
#include "platform/stage/widgets/Switch.hpp"
#include "platform/stage/widgets/Text.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using namespace stage::colors;
using support::IsNear;
using support::LooksLike;

class Widgets : public support::StageTest {
protected:
  Widgets() {
    addFrame("red", Red, 40, 20);
    addFrame("green", Green, 40, 20);
    addFrame("blue", Blue);
  }

  // The button takes its size from the picture and is centred on its position: at (100, 100) it
  // covers x from 80 to 120 and y from 90 to 110. The listener refers to the fixture, so clones of
  // the button count as well.
  Button* buttonIn(Node& parent, Vec2 position) {
    auto* button = make<Button>();
    button->loadTexture(Button::State::Normal, "red");
    button->setPosition(position);
    button->setClickListener([this](Widget*) { ++clicks; });
    parent.addChild(button);
    return button;
  }

  int clicks = 0;
};

TEST_F(Widgets, AClickBeginsAndEndsOnAWidgetThatIsShownAndEnabled) {
  auto* holder = add<Widget>();
  // A plain node between the two widgets, so that a look upwards for a hidden or disabled ancestor
  // must not stop at what is no widget.
  auto* between = make<Node>();
  holder->addChild(between);
  buttonIn(*between, {100, 100});
  const struct {
    const char* name;
    std::function<void()> act;
    int clicks;
  } cases[] = {
      {"tap",
       [&] {
         // One unit inside the button's corner at (120, 110); the next case lies one unit beyond
         // its right edge.
         tap(Vec2{119, 109});
       },
       1},
      {"miss",
       [&] {
         tap(Vec2{121, 100});
       },
       0},
      {"slide off",
       [&] {
         drag({100, 100}, {200, 100});
       },
       0},
      {"slide on",
       [&] {
         drag({200, 100}, {100, 100});
       },
       0},
      {"hidden ancestor",
       [&] {
         between->setVisible(false), tap(Vec2{100, 100});
       },
       0},
      {"disabled ancestor",
       [&] {
         holder->setEnabled(false), tap(Vec2{100, 100});
       },
       0},
      {"disabled while held",
       [&] {
         // The press begins while the button is enabled, so its state has to be looked at again on
         // release.
         events().beginTouch({100, 100});
         holder->setEnabled(false);
         events().endTouch({100, 100});
       },
       0},
  };
  for (const auto& [name, act, expected] : cases) {
    // The cases share one tree and leave it hidden or disabled, so each starts from a restored
    // one.
    clicks = 0;
    between->setVisible(true);
    holder->setEnabled(true);
    act();
    EXPECT_EQ(clicks, expected) << name;
  }
}

TEST_F(Widgets, AnInvertedHitTestNeitherGatesTheChildrenNorFiresOnTheirClicks) {
  struct Sheet : Widget {
    // Takes touches beside the sheet instead of on it, as a sheet that closes on a tap elsewhere
    // would.
    bool hitTest(Vec2 world) const override { return !Widget::hitTest(world); }
  };
  auto* sheet = add<Sheet>();
  sheet->setContentSize({200, 200});
  sheet->setPosition({100, 100});
  sheet->setTouchEnabled(true);
  int outside = 0;
  sheet->setClickListener([&](Widget*) { ++outside; });
  // The sheet covers 0 to 200 both ways. The first button lies where the sheet itself is not hit
  // and must still get its tap. The second lies where the sheet is hit, and its tap must not count
  // for the sheet too.
  tap(buttonIn(*sheet, {50, 50}));
  tap(buttonIn(*sheet, {300, 50}));
  tap(Vec2{150, 150});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(outside, 0);
  tap(Vec2{400, 300});
  EXPECT_EQ(outside, 1);
}

TEST_F(Widgets, AButtonShowsItsStateAndFallsBackOnItsNormalPicture) {
  Button* button = buttonIn(scene(), {100, 100});
  events().beginTouch({100, 100});
  // The button ends at 120, so red at 121 shows the normal picture enlarged while there is none
  // for the pressed state.
  EXPECT_EQ(colorAt(screenshot(), {121, 100}), Red) << "zoomed";
  // Loaded while the button is held, and to be seen at once.
  button->loadTexture(Button::State::Pressed, "green");
  EXPECT_EQ(colorAt(screenshot(), {100, 100}), Green);
  events().endTouch({100, 100});
  button->setEnabled(false);
  // Without a picture of its own, the disabled state shows the normal one darkened.
  EXPECT_THAT(colorAt(screenshot(), {100, 100}), LooksLike(Color{130, 0, 0}));
  button->loadTexture(Button::State::Disabled, "blue");
  // The blue picture is 20 wide and would end at 110 if it were not stretched.
  EXPECT_EQ(colorAt(screenshot(), {118, 100}), Blue) << "stretched to the button";
}

TEST_F(Widgets, PercentagesFollowTheParentAndAGivenSizeOutlastsANewPicture) {
  auto* parent = add<Node>();
  Button* button = buttonIn(*parent, {});
  EXPECT_EQ(button->getContentSize(), (Size{40, 20}));
  button->setSizePercent({0.5f, 0.25f});
  button->setSizeType(SizeType::Percent);
  button->setPositionType(PositionType::Percent);
  button->setPositionPercent({1, 0.5f});
  // Set after the percentages, which must follow: the size is (100, 25) and the centre (200, 50),
  // so the lower left corner is (150, 37.5).
  parent->setContentSize({200, 100});
  button->loadTexture(Button::State::Normal, "blue");
  EXPECT_EQ(button->getBoundingBox(), (Rect{{150, 37.5f}, {100, 25}}));
  // Gives up the set size for that of the picture, now the blue one.
  button->ignoreContentAdaptWithSize(true);
  EXPECT_EQ(button->getContentSize(), (Size{20, 20}));
}

TEST_F(Widgets, ACloneLooksAndActsLikeItsModel) {
  auto* model = add<Layout>();
  model->setBackgroundColorType(Layout::BackgroundColorType::Solid);
  model->setContentSize({200, 100});
  model->setPosition({30, 30});
  model->setOpacity(200);
  buttonIn(*model, {50, 50})->setTitleText("Play");
  auto* text = make<Text>();
  text->setStyle({.fontSize = 20, .color = Blue, .outline = {{Black}}});
  text->setString("+25.000");
  text->setPosition({140, 50});
  model->addChild(text);
  const Image original = screenshot();

  scene().addChild(model->clone());
  // The clone has to be alone in the picture: the layout is translucent, and two on top of each
  // other would look different.
  model->removeFromParent();
  EXPECT_TRUE(screenshot() == original);
  // The model's corner at (30, 30) and the button at (50, 50) within it. The model is gone, so the
  // click can only come from the clone.
  tap(Vec2{80, 80});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AScrollViewClipsScrollsFromAChildAndSpringsBack) {
  auto* view = add<ScrollView>();
  view->setContentSize({100, 100});
  view->setPosition({0, 100});
  // The view shows y from 100 to 200, and the container of 160 starts with its top at 200 and so
  // its bottom at 40. The top button is then at 180 and the bottom one at 60, clipped.
  view->setInnerContainerSize({100, 160});
  view->setBounceEnabled(true);
  Button* top = buttonIn(*view, {50, 140});
  Button* bottom = buttonIn(*view, {50, 20});
  EXPECT_EQ(colorAt(screenshot(), centerOf(*top)), Red);
  EXPECT_EQ(colorAt(screenshot(), centerOf(*bottom)), Black);
  // Neither a tap on a clipped button nor a drag that begins on a visible one may click.
  tap(bottom);
  drag(centerOf(*top), centerOf(*top) + Vec2{0, 100});
  EXPECT_EQ(clicks, 0);
  // Scrolled to its end the container starts at 100 and the button is at 120. More than that means
  // it was pulled too far, and it must come back.
  EXPECT_GT(centerOf(*bottom).y, 121);
  run(0.5f);
  EXPECT_THAT(centerOf(*bottom), IsNear(50, 120));
  tap(bottom);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ASwitchTellsOnlyOfThePlayersTurns) {
  auto* toggle = add<Switch>(make<Sprite>("red"), make<Sprite>("green"), make<Sprite>("red"),
                             make<Sprite>("blue"));
  toggle->setPosition({20, 10});
  toggle->setValueChangedListener([&](Switch*) { ++clicks; });
  // Set by code, so the listener must stay silent; the single count at the end comes from the tap.
  toggle->setOn(true);
  EXPECT_EQ(colorAt(screenshot(), {5, 10}), Green);
  EXPECT_EQ(colorAt(screenshot(), {35, 10}), Blue);
  tap(toggle);
  run(0.5f);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(colorAt(screenshot(), {35, 10}), Red);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AControlButtonsPictureKeepsItsShapeWhateverTheBox) {
  auto* button = add<ControlButton>();
  button->setPosition({100, 100});
  button->setPreferredSize({60, 60});
  button->setBackgroundScale(0.5f);
  button->loadTexture(Button::State::Normal, "red");
  // At half scale the picture is 20 by 10 and covers x from 90 to 110 within a box from 70 to 130.
  // The box neither stretches it nor is limited by it: a touch at (128, 128) still hits.
  EXPECT_EQ(colorAt(screenshot(), {108, 103}), Red);
  EXPECT_EQ(colorAt(screenshot(), {112, 103}), Black);
  EXPECT_TRUE(button->hitTest({128, 128}));
}

TEST_F(Widgets, AnEditBoxTakesKeysOnlyWhileItIsBeingEdited) {
  struct Delegate : EditBoxDelegate {
    // Appends, so that a second return would show as repeated text.
    void editBoxReturn(EditBox& box) override { sent += box.getText(); }
    std::string sent;
  } delegate;
  auto* box = add<EditBox>(Size{100, 30}, make<Scale9Sprite>());
  box->setInputFlag(EditBox::InputFlag::AllCapitals);
  box->setDelegate(&delegate);
  const auto back = events().listenToKeys(
      scene(), {.released = [&](Key key, Event&) { clicks += key == Key::Back; }});
  type("lost");
  tap(box);
  type("add ễ");
  // Must take away the accented letter whole, though it is several bytes in UTF-8.
  pressKey(Key::Backspace);
  // Ends the editing without a return and without reaching the scene's listener. The text stays,
  // so the 5 is later added to "ADD ".
  pressBack();
  type("lost");
  tap(box);
  type("5");
  pressKey(Key::Enter);
  EXPECT_EQ(delegate.sent, "ADD 5");
  EXPECT_EQ(clicks, 0);
}

}  // namespace
