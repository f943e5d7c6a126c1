/*
 * Checks the shared widgets inside the launched game, partly by their nodes and partly by the
 * drawn picture. Some tests change a setting and expect widgets that already exist to follow it.
 * Others write a layout into the data folder, load it and check the nodes that come out.
 */
#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/LayoutUtils.hpp"
#include "Classes/common/widgets/AdsBackground.hpp"
#include "Classes/common/widgets/BackgroundSprite.hpp"
#include "Classes/common/widgets/LogoSprite.hpp"
#include "Classes/common/widgets/SoundButton.hpp"
#include "app/services/ServiceLocator.hpp"
#include "tests/support/game/GameTest.hpp"

namespace {

using namespace morvantelisk;
using namespace stage;

class CommonWidgets : public support::GameTest {
protected:
  void SetUp() override { launch(); }

  // A file in the data folder is read as it stands.
  std::string layout(const std::string& xml) {
    // The name is returned without .xml, which the reader adds itself.
    dataFolder.write("Test.xml", xml);
    return dataFolder.path() + "Test";
  }
};

TEST_F(CommonWidgets, TheSoundButtonTurnsEffectsAndMusicTogetherAndShowsTheSetting) {
  auto* button = SoundButton::create();
  button->setPosition({50, 50});
  director().getRunningScene()->addChild(button);
  const auto icon = [&] { return button->getSpriteFrame(Button::State::Normal).name; };
  EXPECT_EQ(icon(), "btn-sound-on.png");

  tap(button);
  EXPECT_EQ(icon(), "btn-sound-off.png");
  EXPECT_FALSE(qv::get<data::MusicOn>());
  tap(button);
  EXPECT_TRUE(qv::get<data::MusicOn>() && qv::get<data::SoundEffectsOn>());
  // Two taps give one click, because effects are off on one side of each change.
  EXPECT_THAT(effectsPlayed, testing::ElementsAre("button_click.mp3"));

  // Changed from outside the button and with the music still on, yet the icon must follow.
  audio().setSoundEffectEnabled(false);
  EXPECT_EQ(icon(), "btn-sound-off.png");
}

TEST_F(CommonWidgets, TheBackgroundFillsTheWindowAndFollowsTheChoice) {
  const Ptr<Sprite> covering = BackgroundSprite::create(ResolutionPolicy::NoBorder);
  const Ptr<Sprite> stretched = BackgroundSprite::create(ResolutionPolicy::ExactFit);
  qv::set<data::Background>(3);
  // An unrelated setting, which must not change the picture.
  qv::set<data::Avatar>(1);
  EXPECT_EQ(covering->getSpriteFrame().name, "background-3.jpg");
  // The window is 568 by 320: NoBorder keeps the picture's proportions and lets its 750 reach past
  // the sides, while ExactFit squeezes it to 568.
  EXPECT_EQ(covering->getBoundingBox().size, (Size{750, 320}));
  EXPECT_NEAR(stretched->getBoundingBox().size.width, 568, 0.01);
}

TEST_F(CommonWidgets, TheAdPlaceholderStretchesItsPictureAndFitsItsLettering) {
  const auto* placeholder = qv::readLayout<AdsBackground>(layout(R"(<AdsBackground size="300, 60">
      <Sprite member="backgroundSprite" size="600, 100"/>
      <Sprite member="textSprite" size="100, 40"/>
    </AdsBackground>)"),
                                                          commonLoaders());
  // 300 / 600 gives 0.5 and 60 / 100 gives 0.6, each side on its own.
  EXPECT_NEAR(placeholder->getChildByName("backgroundSprite")->getScaleX(), 0.5, 1e-6);
  EXPECT_NEAR(placeholder->getChildByName("backgroundSprite")->getScaleY(), 0.6, 1e-6);
  // The lettering fits as it is, so it is centred and not enlarged: (300 - 100) / 2 = 100 and (60
  // - 40) / 2 = 10.
  EXPECT_EQ(placeholder->getChildByName("textSprite")->getBoundingBox(),
            (Rect{{100, 10}, {100, 40}}));
}

TEST_F(CommonWidgets, APlainLayoutOpensAsAScene) {
  Scene* scene = LayoutUtils::getInstance().openScene(
      layout("<Sprite frame='chip.png' position='30, 40'><Node name='inside'/></Sprite>"));
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  const auto* root = dynamic_cast<Sprite*>(scene->getChildren().front().get());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getTag(), LayoutUtils::RootTag);
  EXPECT_EQ(root->getSpriteFrame().name, "chip.png");
  EXPECT_EQ(root->getPosition(), (Vec2{30, 40}));
  EXPECT_NE(root->getChildByName("inside"), nullptr);
  EXPECT_EQ(scene->getContentSize(), windowSize());

  EXPECT_EQ(LayoutUtils::getInstance().openScene(layout("<Sprite frame='chip.png' odd='1'/>")),
            nullptr);
  EXPECT_THAT(log.takeAssertions(), testing::ElementsAre(testing::HasSubstr("odd")));
}

TEST_F(CommonWidgets, TheLogosGlintShowsOnlyOnItsLettersOnceInSixSeconds) {
  showEmptyScene();
  LogoSprite* logo = LogoSprite::openNode("common/LogoMRVK");
  logo->setNormalizedPosition(anchor::Center);
  director().getRunningScene()->addChild(logo);
  const Image atRest = screenshot();
  const Node& lettering = *find("background");
  // Places a window row on the lettering, in thousandths of its height, so the limits below do not
  // depend on the logo's scale.
  const auto rowOf = [&](float y) {
    return lettering.convertToNodeSpace({0, y}).y / lettering.getContentSize().height * 1000;
  };

  for (int pass = 0; pass < 2; ++pass) {
    // Each pass lasts 1.5 + 3.5 + 1 = 6 seconds: lit at 1.5, at rest again at 5, and the second
    // pass must find the same.
    run(1.5f);
    const Image lit = screenshot();
    saveScreenshot("logo");
    int litRows = 0;
    for (float y = 0; y < windowSize().height; ++y) {
      bool changed = false;
      for (float x = 200; x < 370; x += 2)
        changed |= colorAt(lit, {x, y}) != colorAt(atRest, {x, y});
      litRows += changed;
      EXPECT_TRUE(!changed || (rowOf(y) > 340 && rowOf(y) < 635)) << "row " << rowOf(y);
    }
    // Without this, a glint that is never drawn would pass the check above.
    EXPECT_GT(litRows, 20);
    run(3.5f);
    EXPECT_TRUE(screenshot() == atRest);
    run(1);
  }
}

}  // namespace
