/*
 * Reads small XML layouts into a `Panel` and checks which members, handlers and properties arrive.
 * The panel declares its bindings by name, and the fixture writes the file, registers a loader for
 * the class and puts the result into the scene. Several tests depend on the order of attributes,
 * because the loaders remember earlier values and let them act on later attributes, even on later
 * widgets. Misuse shows up as assertions, which a test takes out of the log to compare.
 */
#include "libraries/qv-library/src/Classes/loader/GenericLoader.hpp"
#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "libraries/qv-library/src/Classes/loader/ReadLayout.hpp"
#include "libraries/qv-library/src/Classes/loader/UiWidgetCallback.hpp"
#include "libraries/qv-library/src/Classes/loader/UiWidgetLoader.hpp"
#include "libraries/qv-library/src/Classes/widget/ButtonEx.hpp"
#include "platform/stage/io/Value.hpp"
#include "platform/stage/widgets/Layout.hpp"
#include "platform/stage/widgets/Text.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace stage;
using testing::ElementsAre;
using testing::HasSubstr;

struct Panel : Widget, qv::LayoutOwner {
  static Panel* create(int seat) { return make<Panel>(seat); }
  explicit Panel(int seat) : seat(seat) {}

  void declareBindings(qv::LayoutBindings& bind) override {
    bind.member("title", title);
    bind.member("button", button);
    // The handlers hold a plain `this`, so they must not be called once the panel is gone.
    bind.click("onYes", [this] { story += "yes "; });
    bind.click("onNo", [this] { story += "no "; });
    bind.custom("mood", [this](const Value& value) { story += value.asString() + " "; });
  }

  int seat;
  Text* title = nullptr;
  Ptr<Button> button;
  std::string story;
};

class Loaders : public support::StageTest {
protected:
  // `body` continues the opening tag: it may begin with more attributes and must supply the ">"
  // that closes it.
  Panel* read(const std::string& body) {
    resources.write("Panel.xml", "<Panel size='400, 200' anchor='0, 0' " + body + "</Panel>");
    // The 3 is handed on to `Panel::create` as the seat.
    auto* loader = qv::GenericLoader<Panel, qv::UiWidgetLoader>::loader(3);
    auto* panel = qv::readLayout<Panel>("Panel", qv::standardLoaders().add("Panel", loader));
    scene().addChild(panel);
    return panel;
  }
};

TEST_F(Loaders, AClassDeclaresItsMembersAndEachButtonGetsItsOwnHandler) {
  const Panel* panel = read(R"(custom.mood="calm">
      <Text member="title" string="Stake"/>
      <ButtonEx member="button" size="30, 30" position="50, 50" block="onYes"/>
      <Button size="30, 30" position="100, 50" block="onNo"/>
      <Button size="30, 30" position="150, 50"/>)");
  // The buttons are tapped out of their order in the file, so a handler on the wrong button
  // changes the story. The one at 150 has no block and adds nothing; "calm" is there already from
  // the reading.
  for (const float x : {100.0f, 150.0f, 50.0f}) tap(Vec2{x, 50});
  EXPECT_EQ(panel->story, "calm no yes ");
  EXPECT_EQ(panel->title->getString(), "Stake");
  EXPECT_NE(dynamic_cast<qv::detail::ButtonEx*>(panel->button.get()), nullptr);
  EXPECT_EQ(panel->seat, 3);
}

TEST_F(Loaders, AMemberOfTheWrongKindStaysNullAndARootOfTheWrongKindGivesNull) {
  EXPECT_EQ(read("><Widget member='title'/>")->title, nullptr);
  EXPECT_THAT(log.takeAssertions(), ElementsAre(HasSubstr("title is of the wrong kind")));
  resources.write("Other.xml", "<Widget/>");
  EXPECT_EQ(qv::readLayout<Panel>("Other", qv::standardLoaders()), nullptr);
}

TEST_F(Loaders, OneCallbackWaitsAtATimeForTheNextBlock) {
  auto& pending = qv::detail::UiWidgetCallback::getInstance();
  int touches = 0;
  pending.setActiveClickCallback([](Widget*) { FAIL() << "was replaced"; });
  // Replaces the click callback set just before, since a single slot holds whichever was set last.
  pending.setActiveTouchCallback([&](Widget*, TouchEventType) { ++touches; });
  read(R"(><Button size="30, 30" position="50, 50" block="unknown"/>
           <Button size="30, 30" position="100, 50" block="unknown"/>)");
  // One assertion for each button, as the panel declares no handler called "unknown".
  EXPECT_EQ(log.takeAssertions().size(), 2u);
  tap(Vec2{50, 50});
  tap(Vec2{100, 50});
  // Two events fit one button that hears its touch begin and end. Had the callback stayed for the
  // second button too, the count would be higher.
  EXPECT_EQ(touches, 2);
}

// The handler of a read that failed belongs to a panel that is gone, and must reach no button.
TEST_F(Loaders, AFailedReadLeavesNoHandlerWaiting) {
  // A plain Node cannot take a click handler, so the read fails after "onYes" has been looked up.
  resources.write("Broken.xml", "<Panel size='400, 200'><Node block='onYes'/></Panel>");
  auto* loader = qv::GenericLoader<Panel, qv::UiWidgetLoader>::loader(3);
  EXPECT_EQ(qv::readLayout<Panel>("Broken", qv::standardLoaders().add("Panel", loader)), nullptr);
  EXPECT_THAT(log.takeAssertions(), ElementsAre(HasSubstr("Broken")));
  EXPECT_FALSE(qv::detail::UiWidgetCallback::getInstance().getActiveClickCallback());

  const Panel* panel = read(R"(><Button size="30, 30" position="50, 50" block="unknown"/>)");
  // Drops the report about the unknown block, which is expected here.
  log.takeAssertions();
  tap(Vec2{50, 50});
  EXPECT_EQ(panel->story, "");
}

TEST_F(Loaders, PercentTypesAndZOrdersComeFromWhatWasReadBefore) {
  // The size and position are read first, then turned into shares of the 400 by 200 panel: 25% by
  // 25% at 50% and 10%. At a width of 800 that makes 200 by 50 at (400, 20). The z order of "a" is
  // ignored because the override flag is not set yet; "b" sets it, and it still holds for "c".
  Panel* panel = read(R"(>
      <Layout name="a" localZOrder="4" size="100, 50" position="200, 20" sizeType="percent"
              positionType="percent" backgroundColor="#ff0000" backgroundColorOpacity="9"/>
      <Layout name="b" localZOrderOverridden="true" localZOrder="5"/>
      <Layout name="c" localZOrder="6"/>)");
  panel->setContentSize({800, 200});
  EXPECT_EQ(find("a")->getBoundingBox(), (Rect{{400, 20}, {200, 50}}));
  EXPECT_EQ(find<Layout>("a")->getBackgroundColor(), (Color{255, 0, 0, 9}));
  EXPECT_EQ(find("a")->getLocalZOrder(), 0);
  EXPECT_EQ(find("c")->getLocalZOrder(), 6);
}

TEST_F(Loaders, APercentOfAContainerOfSizeZeroIsReportedAndStaysFinite) {
  resources.write("Flat.xml", R"(<Widget size="0, 0">
      <Layout name="a" size="100, 50" position="20, 10" sizeType="percent" positionType="percent"/>
    </Widget>)");
  scene().addChild(qv::readLayout<Widget>("Flat", qv::standardLoaders()));
  // One report for the size and one for the position, both naming the line of the inner widget.
  EXPECT_THAT(log.takeAssertions(), ElementsAre(HasSubstr("Flat.xml:2"), HasSubstr("Flat.xml:2")));
  const auto a = find<Widget>("a");
  for (const Vec2 share : {a->getSizePercent(), a->getPositionPercent()}) {
    EXPECT_TRUE(std::isfinite(share.x) && std::isfinite(share.y));
  }
}

TEST_F(Loaders, TextEffectsAreGatheredAndCarryOverToTheNextText) {
  // The blur radius is what applies the shadow. In "a" it comes before the shadow is enabled, so
  // "a" gets none; in "b" it finds the flag, colour, opacity and offset left over from "a". The
  // outline works likewise with its size, which in "a" comes without an enabling flag.
  read(R"(>
      <Text name="a" shadowBlurRadius="1" shadowEnabled="true" shadowOpacity="128"
            shadowColor="#ff0000" shadowOffset="2, -2" outlineSize="2"/>
      <Text name="b" shadowBlurRadius="3" outlineEnabled="true" outlineColor="#0000ff"
            outlineOpacity="200" outlineSize="2"/>)");
  EXPECT_FALSE(find<Text>("a")->getStyle().shadow || find<Text>("a")->getStyle().outline);
  EXPECT_EQ(find<Text>("b")->getStyle().shadow, (TextShadow{{255, 0, 0, 128}, {2, -2}, 3}));
  EXPECT_EQ(find<Text>("b")->getStyle().outline, (TextOutline{{0, 0, 255, 200}, 2}));
}

TEST_F(Loaders, TheThreePicturesOfAButtonShareOneFlag) {
  addFrame("frame.png", colors::Red);
  resources.write("file.png", support::plainImage(4, 4, colors::Blue).encodePng());
  // The pressed and disabled pictures are read while the flag is true. It then turns false under
  // the name of the pressed one, and so the normal picture that follows is dropped.
  const Panel* panel = read(R"(>
      <Button member="button" normalSpriteFrameEnabled="true" pressedSpriteFrame="frame.png"
              disabledSpriteFrame="file:file.png" pressedSpriteFrameEnabled="false"
              normalSpriteFrame="frame.png"/>)");
  EXPECT_FALSE(panel->button->getSpriteFrame(Button::State::Normal));
  EXPECT_EQ(panel->button->getSpriteFrame(Button::State::Pressed).name, "frame.png");
  // The "file:" prefix selects a loose file and is not part of the name.
  EXPECT_EQ(panel->button->getSpriteFrame(Button::State::Disabled).name, "file.png");
}

}  // namespace
