#pragma once

#include <array>

#include "Classes/common/dialogs/AppDialog.hpp"
#include "Classes/components/DataIds.hpp"
#include "platform/stage/render/Sprite.hpp"

namespace stage {
class Button;
class Switch;
class Text;
}  // namespace stage

namespace morvantelisk {

class MultilingualButton;

// The player's choices. Each is stored the moment it is made, and whatever shows it follows the
// store: the dialog tells nobody, and closing it neither saves nor undoes anything.
class SettingsDialog : public ClosableDialog {
public:
  static SettingsDialog* openNode();
  static SettingsDialog* create() { return stage::make<SettingsDialog>(); }

  bool init() override;
  void onNodeLoaded() override;
  void onEnter() override;

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void initSwitchers();

  void onChangeAvatarButtonPressed(unsigned index);
  void onChangeBackgroundButtonPressed(unsigned index);
  void onChangeCardFrontStyleButtonPressed();
  void onChangeCardBackStyleButtonPressed();
  void onShowRemainingCardsButtonPressed();
  void onToggleLanguageButtonPressed();
  void onChangeDifficultyButtonPressed();
  static void soundSwitchValueChanged(stage::Switch* sender);
  static void musicSwitchValueChanged(stage::Switch* sender);

  // Each shows what is stored.
  void updateChangeAvatarButton();
  void updateChangeBackgroundButton();
  void updateChangeCardFrontStyleButton();
  void updateChangeCardBackStyleButton();
  void updateShowRemainingCardsButton();
  void updateToggleLanguageButton();
  void updateChangeDifficultyButton();

  std::array<stage::Button*, AvatarCount> changeAvatarButtons_{};
  std::array<stage::Button*, BackgroundCount> changeBackgroundButtons_{};
  stage::Button* changeCardFrontStyleButton_ = nullptr;
  stage::Button* changeCardBackStyleButton_ = nullptr;
  MultilingualButton* showRemainingCardsButton_ = nullptr;
  stage::Button* toggleSoundButton_ = nullptr;
  stage::Button* toggleMusicButton_ = nullptr;
  stage::Node* nodeDifficulty_ = nullptr;
  stage::Node* soundNode_ = nullptr;
  stage::Node* musicNode_ = nullptr;
  stage::Button* toggleLanguageButton_ = nullptr;
  MultilingualButton* changeDifficultyButton_ = nullptr;
  stage::Text* textVersion_ = nullptr;
  // Held, because they move from one button to another.
  stage::Ptr<stage::Sprite> currentAvatarIndicator_;
  stage::Ptr<stage::Sprite> currentBackgroundIndicator_;
};

}  // namespace morvantelisk
