#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "Classes/common/SceneBase.hpp"
#include "libraries/qv-library/src/Classes/data/Data.hpp"
#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/widgets/ControlButton.hpp"
#include "platform/stage/widgets/Text.hpp"

namespace morvantelisk {

class ExpandedMenu;

// The main menu: the user's money, the ways to the table and to more chips, and a button that takes
// turns promoting what the feed names.
class HomeScene : public SceneBase, public qv::LayoutOwner {
public:
  static void openScene();
  static HomeScene* create() { return stage::make<HomeScene>(); }

  bool init() override;
  void onNodeLoaded() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;
  void resume() override;

private:
  void updateMoneyLabel(long long money);
  // Just below the banner, or at the top while there is none.
  void placeTopBar();

  // ---- Buttons
  void declareBindings(qv::LayoutBindings& bind) override;
  // Clicks and reports. False for the second half of a double click.
  bool acceptPress(const char* action);
  void onPlayButtonPressed();
  void onContinueButtonPressed();
  void onFreeChipButtonPressed();
  void onDailyRewardButtonPressed();
  void onMoreGamesButtonPressed();
  void onButtonMenuPressed();
  void onBackButtonPressed();
  void askToAbandonGame();
  void continueGame();
  static void openStakeOrMoneyDialog();

  // ---- Promotions
  void prepareCrossPromotionQueue();
  // Shows the next in the queue.
  void prepareCrossPromotionButton();
  bool applyPromotionButtonImages(const std::string& normalPath, const std::string& pressedPath);
  void onPromotionButtonPressed();

  stage::Text* moneyLabel_ = nullptr;
  stage::Sprite* backgroundSprite_ = nullptr;
  stage::Node* nodeCenter_ = nullptr;
  stage::Node* bottomRow_ = nullptr;
  stage::Node* topBar_ = nullptr;
  stage::Node* layerChip_ = nullptr;
  stage::Button* buttonPlay_ = nullptr;
  stage::Button* buttonContinue_ = nullptr;
  stage::Button* freeChipButton_ = nullptr;
  stage::Button* bigFreeChipButton_ = nullptr;
  stage::ControlButton* crossPromotionBtn_ = nullptr;  // its tag is the id of what it shows
  ExpandedMenu* expandedMenu_ = nullptr;

  bool gameSceneOpened_ = false;
  std::deque<int> crossPromotionQueue_;
  std::unique_ptr<qv::DataHandler> moneyObserver_;
  std::vector<stage::Subscription> eventListeners_;
};

}  // namespace morvantelisk
