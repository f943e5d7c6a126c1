/*
 * Lets the player change the look, sound, language and difficulty of the game, each choice taking
 * effect at once, with no step to confirm it. Most handlers follow one path: play a click, write
 * the value to the store, then call the matching update method, which reads the store again and
 * redraws the button. The two switches differ: they are built once on loading and pass their state
 * to the audio service. `onEnter` runs the same update methods, so the buttons show the stored
 * values from the start.
 */
#include "Classes/interfaces/dialogs/SettingsDialog.hpp"

#include <algorithm>

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/localization/LanguageSwitcher.hpp"
#include "Classes/common/localization/MultilingualButton.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/CardSprite_MRVK.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/widgets/Switch.hpp"

namespace morvantelisk {
namespace {

using namespace stage;

// The range that a press steps through and that has button texts.
constexpr unsigned EasiestDifficulty = 1;
constexpr unsigned HardestDifficulty = 5;
// Indexed by the card front style, so the order of the pictures must match the style numbers.
constexpr std::array<const char*, CardStyleCount> FrontSamples{"big-icon-K-1.png",
                                                               "classic-icon-K-1.png"};

// Wraps to 0 after the last style: with two styles, 0 becomes 1 and 1 becomes 0.
void nextStyle(unsigned& style) { style = (style + 1) % CardStyleCount; }

// Steps 1, 2, 3, 4, 5 and back to 1. A stored value above 5 also goes to 1, so a single press
// brings it into range.
void nextDifficulty(unsigned& difficulty) {
  difficulty = difficulty < HardestDifficulty ? difficulty + 1 : EasiestDifficulty;
}

// One mark serves a whole row of buttons, so it has to leave its old parent before it joins the
// new one. It is removed without cleanup because it is to be used again straight away.
void moveMark(const Ptr<Sprite>& mark, Node& button) {
  mark->removeFromParent(Cleanup::No);
  button.addChild(mark);
}

void addSwitch(Node& parent, bool on, std::function<void(Switch*)> onTurned) {
  auto* control = make<Switch>(make<Sprite>("switch-mask.png"), make<Sprite>("switch-on.png"),
                               make<Sprite>("switch-off.png"), make<Sprite>("switch-button.png"));
  // The starting position is set before the listener is attached, so that setting it finds no
  // listener that would play a click and change the audio.
  control->setOn(on, true);
  control->setValueChangedListener(std::move(onTurned));
  parent.addChild(control);
}

}  // namespace

SettingsDialog* SettingsDialog::openNode() {
  return readLayout<SettingsDialog>("settings-dialog/SettingsDialog", "SettingsDialog");
}

bool SettingsDialog::init() {
  // The fit is chosen before the base class's `init` runs.
  fitToWindow = false;
  customFitFactor = 0.9f;
  return ClosableDialog::init();
}

void SettingsDialog::declareBindings(qv::LayoutBindings& bind) {
  // Names are built from the index: avatar 0 binds `changeAvatar0Button` and
  // `onChangeAvatar0ButtonPressed`, which the layout must use exactly. The handler captures `i` by
  // value, so each button keeps its own index after the loop ends.
  for (unsigned i = 0; i < AvatarCount; ++i) {
    bind.member(qv::toString("changeAvatar", i, "Button"), changeAvatarButtons_[i]);
    bind.click(qv::toString("onChangeAvatar", i, "ButtonPressed"),
               [this, i] { onChangeAvatarButtonPressed(i); });
  }
  for (unsigned i = 0; i < BackgroundCount; ++i) {
    bind.member(qv::toString("changeBackground", i, "Button"), changeBackgroundButtons_[i]);
    bind.click(qv::toString("onChangeBackground", i, "ButtonPressed"),
               [this, i] { onChangeBackgroundButtonPressed(i); });
  }
  bind.member("currentAvatarIndicator", currentAvatarIndicator_);
  bind.member("currentBackgroundIndicator", currentBackgroundIndicator_);
  bind.member("changeCardBackStyleButton", changeCardBackStyleButton_);
  bind.member("changeCardFrontStyleButton", changeCardFrontStyleButton_);
  bind.member("showRemainingCardsButton", showRemainingCardsButton_);
  bind.member("toggleSoundButton", toggleSoundButton_);
  bind.member("toggleMusicButton", toggleMusicButton_);
  bind.member("toggleLanguageButton", toggleLanguageButton_);
  bind.member("changeDifficultyButton", changeDifficultyButton_);
  bind.member("textVersion", textVersion_);
  bind.member("nodeDifficulty", nodeDifficulty_);
  bind.member("soundNode", soundNode_);
  bind.member("musicNode", musicNode_);

  bind.click("onChangeCardBackStyleButtonPressed",
             [this] { onChangeCardBackStyleButtonPressed(); });
  bind.click("onChangeCardFrontStyleButtonPressed",
             [this] { onChangeCardFrontStyleButtonPressed(); });
  bind.click("onShowRemainingCardsButtonPressed", [this] { onShowRemainingCardsButtonPressed(); });
  bind.click("onToggleLanguageButtonPressed", [this] { onToggleLanguageButtonPressed(); });
  bind.click("onChangeDifficultyButtonPressed", [this] { onChangeDifficultyButtonPressed(); });
  bind.click("onBackButtonPressed", [this] { onBackButtonPressed(); });
}

void SettingsDialog::onNodeLoaded() {
  // The switches are added here and not in `onEnter`, where each entry would add another pair on
  // top of the last.
  initSwitchers();
  setNormalizedPosition(anchor::Center);
}

void SettingsDialog::initSwitchers() {
  addSwitch(*soundNode_, qv::get<data::SoundEffectsOn>(), soundSwitchValueChanged);
  addSwitch(*musicNode_, qv::get<data::MusicOn>(), musicSwitchValueChanged);
}

void SettingsDialog::onEnter() {
  ClosableDialog::onEnter();
  analytics().trackScreen("Settings dialog");
  // Every value may have changed since the layout was made, so each button is drawn afresh from
  // the store or the language switcher.
  updateChangeAvatarButton();
  updateChangeBackgroundButton();
  updateChangeCardBackStyleButton();
  updateChangeCardFrontStyleButton();
  updateShowRemainingCardsButton();
  updateToggleLanguageButton();
  updateChangeDifficultyButton();
  textVersion_->setVisible(false);
}

// ---- Choosing

void SettingsDialog::onChangeAvatarButtonPressed(unsigned index) {
  playClick();
  // Written first, because the update method takes no index and shows whatever the store holds.
  qv::set<data::Avatar>(index);
  updateChangeAvatarButton();
}

void SettingsDialog::onChangeBackgroundButtonPressed(unsigned index) {
  playClick();
  qv::set<data::Background>(index);
  updateChangeBackgroundButton();
}

void SettingsDialog::onChangeCardFrontStyleButtonPressed() {
  playClick();
  // `nextStyle` changes the value in place through its reference, and `getAndSet` stores the
  // result.
  qv::getAndSet<data::CardFrontStyle>(nextStyle);
  updateChangeCardFrontStyleButton();
}

void SettingsDialog::onChangeCardBackStyleButtonPressed() {
  playClick();
  qv::getAndSet<data::CardBackStyle>(nextStyle);
  updateChangeCardBackStyleButton();
}

void SettingsDialog::onShowRemainingCardsButtonPressed() {
  playClick();
  qv::getAndSet<data::ShowCardCounts>([](bool& shown) { shown = !shown; });
  updateShowRemainingCardsButton();
}

void SettingsDialog::onToggleLanguageButtonPressed() {
  playClick();
  LanguageSwitcher& switcher = LanguageSwitcher::getInstance();
  // Any language other than Vietnamese leads to Vietnamese, so from there on the button alternates
  // between the two.
  const bool vietnamese = switcher.getCurrentLanguage() == Language::Vietnamese;
  switcher.changeLanguage(vietnamese ? Language::English : Language::Vietnamese);
  updateToggleLanguageButton();
}

void SettingsDialog::onChangeDifficultyButtonPressed() {
  playClick();
  qv::getAndSet<data::Difficulty>(nextDifficulty);
  updateChangeDifficultyButton();
}

void SettingsDialog::soundSwitchValueChanged(Switch* sender) {
  // The click is requested before the setting changes, so it comes under the setting that is being
  // left.
  playClick();
  audio().setSoundEffectEnabled(sender->isOn());
}

void SettingsDialog::musicSwitchValueChanged(Switch* sender) {
  playClick();
  audio().setBackgroundMusicEnabled(sender->isOn());
}

// ---- Showing

void SettingsDialog::updateChangeAvatarButton() {
  // The stored avatar is used as an index into the buttons, so it must stay below their number;
  // `at` checks this.
  moveMark(currentAvatarIndicator_, *changeAvatarButtons_.at(qv::get<data::Avatar>()));
}

void SettingsDialog::updateChangeBackgroundButton() {
  moveMark(currentBackgroundIndicator_, *changeBackgroundButtons_.at(qv::get<data::Background>()));
}

void SettingsDialog::updateChangeCardFrontStyleButton() {
  // `at` throws `std::out_of_range` for a style without a sample, so a new style needs its picture
  // in `FrontSamples`.
  changeCardFrontStyleButton_->loadTexture(Button::State::Normal,
                                           FrontSamples.at(qv::get<data::CardFrontStyle>()));
}

void SettingsDialog::updateChangeCardBackStyleButton() {
  changeCardBackStyleButton_->loadTexture(
      Button::State::Normal, CardSprite_MRVK::getBackFrameName(qv::get<data::CardBackStyle>()));
}

void SettingsDialog::updateShowRemainingCardsButton() {
  const bool on = qv::get<data::ShowCardCounts>();
  // Text and colour come from the same reading, so they cannot disagree. The text is given as a
  // key, not as words.
  showRemainingCardsButton_->setKey(on ? "option_on" : "option_off");
  showRemainingCardsButton_->loadTexture(Button::State::Normal,
                                         on ? "button-green.png" : "button-dark.png");
}

void SettingsDialog::updateToggleLanguageButton() {
  // The flag is that of the language in use, not of the one a press would bring; anything but
  // English shows the Vietnamese flag.
  const bool english = LanguageSwitcher::getInstance().getCurrentLanguage() == Language::English;
  toggleLanguageButton_->loadTexture(Button::State::Normal,
                                     english ? "flag-en.png" : "flag-vi.png");
}

// The store takes any difficulty; one that has no name goes by that of the nearest.
void SettingsDialog::updateChangeDifficultyButton() {
  // A stored 0 shows as `difficulty_1` and a 9 as `difficulty_5`. Only the label is clamped: the
  // stored value stays as it is until the button is pressed.
  const unsigned named =
      std::clamp(qv::get<data::Difficulty>(), EasiestDifficulty, HardestDifficulty);
  changeDifficultyButton_->setKey(qv::toString("difficulty_", named));
}

}  // namespace morvantelisk
