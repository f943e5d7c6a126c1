/*
 * Taps its way through the settings dialog over an empty scene and holds what it draws against the
 * stored preferences. A test gets the game running, calls open(), taps buttons by name, then reads
 * both the qv values and the pictures, marks, switches and texts on screen. A value stored by hand
 * has to be set before open(), so that the dialog starts from it.
 */
#include "Classes/interfaces/dialogs/SettingsDialog.hpp"

#include "platform/stage/widgets/Button.hpp"
#include "platform/stage/widgets/Switch.hpp"
#include "tests/support/game/GameTest.hpp"

namespace morvantelisk {
namespace {

using namespace stage;

struct Settings : support::GameTest {
  void open() {
    showEmptyScene();
    SettingsDialog::openNode()->show();
    run(0.1f);
  }

  static std::string pictureOf(std::string_view button) {
    return find<Button>(button)->getSpriteFrame(Button::State::Normal).name;
  }
  // The two centres must be exactly equal, so a mark that is merely near its button does not
  // count.
  static bool isMarked(std::string_view button, std::string_view mark) {
    return centerOf(*find(button)) == centerOf(*find(mark));
  }
  // The switch has to be its holder's first child, since callers use the result without a null
  // check.
  static Switch* switchIn(std::string_view holder) {
    return dynamic_cast<Switch*>(find(holder)->getChildren().front().get());
  }
};

TEST_F(Settings, EveryChoiceShowsAtOnceAndAgainAfterARestart) {
  const auto expectTheChoices = [] {
    EXPECT_EQ(qv::get<data::Avatar>(), 4u);
    EXPECT_TRUE(isMarked("changeAvatar4Button", "currentAvatarIndicator"));
    EXPECT_EQ(qv::get<data::Background>(), 2u);
    EXPECT_TRUE(isMarked("changeBackground2Button", "currentBackgroundIndicator"));
    EXPECT_EQ(pictureOf("changeCardFrontStyleButton"), "classic-icon-K-1.png");
    EXPECT_EQ(pictureOf("changeCardBackStyleButton"), "card-back-1.png");
    EXPECT_EQ(pictureOf("toggleLanguageButton"), "flag-en.png");
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"SETTINGS", "OFF", "HARD"}));
    // Sound is not among the buttons tapped and stays on, while the one tap on musicNode turns
    // music off.
    EXPECT_TRUE(switchIn("soundNode")->isOn());
    EXPECT_FALSE(switchIn("musicNode")->isOn());
    EXPECT_EQ(find("textVersion"), nullptr);
  };
  launch();
  open();
  for (const char* button :
       {"changeAvatar4Button", "changeBackground2Button", "changeCardFrontStyleButton",
        "changeCardBackStyleButton", "showRemainingCardsButton", "changeDifficultyButton",
        "musicNode", "toggleLanguageButton"}) {
    tap(button);
  }
  run(0.2f);
  expectTheChoices();
  inspectScreen("settings-changed");

  // The second launch stands for the restart: nothing is tapped after it, so the choices can only
  // come from what was stored.
  launch();
  open();
  expectTheChoices();
}

TEST_F(Settings, TwoWayChoicesComeBackOnTheSecondPress) {
  launch();
  open();
  for (const char* button : {"changeCardFrontStyleButton", "changeCardBackStyleButton",
                             "showRemainingCardsButton", "toggleLanguageButton"}) {
    tap(button);
    tap(button);
  }
  EXPECT_EQ(pictureOf("changeCardFrontStyleButton"), "big-icon-K-1.png");
  EXPECT_EQ(pictureOf("changeCardBackStyleButton"), "card-back-0.png");
  EXPECT_EQ(pictureOf("toggleLanguageButton"), "flag-vi.png");
  EXPECT_THAT(visibleTexts(), testing::Contains("BẬT"));
}

TEST_F(Settings, TheDifficultyGoesRoundAlsoFromAValueThatHasNoName) {
  launch();
  // Named values go round 3, 4, 5, 1, 2; both 0 and the largest unsigned value, where adding one
  // would wrap to 0, must lead to 1.
  for (const auto& [stored, next] : {std::pair{3u, 4u}, {4, 5}, {5, 1}, {1, 2}, {0, 1}, {~0u, 1}}) {
    qv::set<data::Difficulty>(stored);
    open();
    tap("changeDifficultyButton");
    EXPECT_EQ(qv::get<data::Difficulty>(), next);
    EXPECT_TRUE(shows(qv::toString("difficulty_", next)));
  }
}

TEST_F(Settings, TheSoundSwitchClicksOnlyWhileSoundIsStillOn) {
  launch();
  open();
  for (const bool on : {false, true}) {
    effectsPlayed.clear();
    tap("soundNode");
    EXPECT_EQ(qv::get<data::SoundEffectsOn>(), on);
    // The first tap turns sound off and is still heard, the second turns it on in silence: the
    // click goes by the setting before the tap.
    EXPECT_EQ(effectsPlayed.size(), on ? 0u : 1u);
    EXPECT_TRUE(qv::get<data::MusicOn>());
  }
}

TEST_F(Settings, FitsEveryWindowAndClosesByItsButtonOrBack) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    open();
    inspectScreen("settings" + occasion);
    tap("closeButton");
    run(0.1f);
    EXPECT_EQ(find<SettingsDialog>(), nullptr);
  });
  open();
  pressBack();
  run(0.1f);
  EXPECT_EQ(find<SettingsDialog>(), nullptr);
}

}  // namespace
}  // namespace morvantelisk
