#pragma once

#include <string>

#include "Classes/common/dialogs/AppDialog.hpp"
#include "Classes/common/localization/MultilingualButton.hpp"
#include "Classes/common/localization/MultilingualLabel.hpp"

namespace morvantelisk {

// A notice from the feed, with a link to follow. Unless it is given a text, it tells of an update.
// Back does not close it.
class NotifyDialog : public AppDialog {
public:
  static NotifyDialog* openNode();
  static NotifyDialog* create() { return stage::make<NotifyDialog>(); }

  bool init() override;
  void onEnter() override;

  // Only a web address will open. Without one the notice offers only to close it.
  void setUrl(std::string url);
  // A compulsory update cannot be dismissed: either answer ends the game.
  void setMustUpdate(bool mustUpdate);
  void setDescrition(const std::string& text);

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void onNodeLoaded() override;
  void onClickedOutside() override;
  void arrangeButtons();
  void onTryButtonPressed();
  void onNoButtonPressed();

  std::string url_;
  bool mustUpdate_ = false;
  stage::Node* backgroundSprite_ = nullptr;
  stage::Text* descriptionLabel_ = nullptr;
  MultilingualLabel* descriptionLabelMulti_ = nullptr;
  MultilingualButton* noButton_ = nullptr;
  stage::Button* tryButton_ = nullptr;
  float pairedX_ = 0;  // where the layout puts the other answer, beside Try
};

}  // namespace morvantelisk
