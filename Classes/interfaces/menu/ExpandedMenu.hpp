#pragma once

#include <functional>
#include <map>

#include "Classes/common/Links.hpp"
#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/stage/actions/Action.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace morvantelisk {

// The menu that unfolds below a scene's menu button, with the settings and the links. While it is
// open it dims its parent, which should fill the window, and a touch beside its buttons folds it.
//
// A scene's layout includes "common/ExpandedMenu", and is read with the loader "ExpandedMenu".
class ExpandedMenu : public stage::Widget, public qv::LayoutOwner {
public:
  static ExpandedMenu* createNode();
  static ExpandedMenu* create() { return stage::make<ExpandedMenu>(); }

  bool init() override;
  void onEnter() override;

  // Both take a few frames, and the later call wins.
  void showMenu();
  void hideMenu();
  // From the end of the unfolding to the start of the folding.
  bool isShowed() const { return shown_; }
  // Called as the menu starts to fold, by whatever folds it.
  void onFolding(std::function<void()> folding) { folding_ = std::move(folding); }

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void initTouchListener();
  void animate(stage::Action* action);
  void setShown(bool shown);
  void setDrawn(bool drawn);

  void onButtonOutsidePressed();
  void onButtonSettingsPressed();
  void onButtonStatisticsPressed();
  void onButtonLeaderboardPressed();
  void onButtonMoreGamesPressed() { follow(Link::MoreGames); }
  void onButtonFacebookPressed() { follow(Link::FanPage); }
  void onButtonRatingPressed() { follow(Link::StorePage); }
  void onButtonHelpPressed();
  void follow(Link link);

  bool shown_ = false;
  stage::Subscription touchListener_;
  stage::Subscription backListener_;
  stage::Ptr<stage::Node> dimLayer_;
  stage::Node* animator_ = nullptr;
  std::map<Link, stage::Widget*> linkButtons_;
  std::function<void()> folding_;
};

}  // namespace morvantelisk
