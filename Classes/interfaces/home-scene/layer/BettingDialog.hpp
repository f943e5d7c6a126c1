#pragma once

#include <array>

#include "Classes/common/dialogs/AppDialog.hpp"
#include "Classes/components/DataIds.hpp"
#include "platform/stage/render/Sprite.hpp"

namespace stage {
class Button;
class Text;
}  // namespace stage

namespace morvantelisk {

// Lets the player choose among the stakes that the money covers. A choice is stored at once, so it
// holds however the dialog is left.
class BettingDialog : public ClosableDialog {
public:
  // Play starts a new game; `inGame`, at the table, it only closes the dialog.
  static BettingDialog* openNode(bool inGame);
  static BettingDialog* create(bool inGame) { return stage::make<BettingDialog>(inGame); }

  explicit BettingDialog(bool inGame) : inGame_(inGame) {}

  bool init() override;
  void onNodeLoaded() override;
  void onEnter() override;
  void resume() override;

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void setAffordable(unsigned level, bool affordable);
  void select(unsigned level);
  void onLevelButtonPressed(unsigned level);
  void onPlayButtonPressed();

  const bool inGame_;
  bool played_ = false;
  std::array<stage::Text*, StakeCount> levelLabels_{};
  std::array<stage::Widget*, StakeCount> levelButtons_{};
  stage::Text* moneyLabel_ = nullptr;
  stage::Button* playButton_ = nullptr;
  stage::Ptr<stage::Sprite> selectedLevelSprite_;  // moves from button to button
};

}  // namespace morvantelisk
