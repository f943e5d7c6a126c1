#pragma once

#include <array>
#include <string>

#include "Classes/adapter/mrvk/TableListener.hpp"
#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/scene/Subscription.hpp"
#include "platform/stage/widgets/Button.hpp"
#include "platform/stage/widgets/Text.hpp"

namespace morvantelisk {

class CardDeck_MRVK;
class CardPlayer_MRVK;
class ControlPanel_MRVK;
class ExpandedMenu;
class RankingBoardProtocol_MRVK;

// The card table. It sets up the rules' controller and wires the views to the control panel, which
// drives the game; its own part is the buttons, the banners, and what follows the end of a game.
class GameScene_MRVK : public stage::Widget, public TableListener, public qv::LayoutOwner {
public:
  // Fades to a new table. Without `isNewGame` it takes up the saved game, if there is one.
  static void openScene(bool isNewGame, PointMode mode);

  static GameScene_MRVK* create(bool isNewGame, PointMode mode) {
    return stage::make<GameScene_MRVK>(isNewGame, mode);
  }
  GameScene_MRVK(bool isNewGame, PointMode mode) : isNewGame_(isNewGame), pointMode_(mode) {}

  bool init() override;
  void onNodeLoaded() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void resume() override;
  void pause() override;

  // Has the user's seat show the stored money.
  void updateMoney();

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void start();
  void load();
  void restart();
  // Settles what has happened, and gives the controller up. At the end of the run too, before the
  // disk is waited for, so that the game kept is the one that the player left.
  void close();

  // ---- Following the game
  void addEventHandlers() override;
  void newGame();
  void gameOver();
  void onPlay(CardCollection played, CardCollection handAfter);
  void showSpecialBanner(const std::string& frame);
  void fadeOutSpecialBanner();
  static void addLightShiningEffect(stage::Sprite& banner, const std::string& frame);
  void hideEndOfGame();
  void setFastPlay(bool fast);

  // ---- Buttons
  void onBackButtonPressed();
  void onContinueButtonPressed();
  void onBettingButtonPressed();
  void onSortButtonPressed();
  void onButtonMenuPressed();

  const bool isNewGame_;
  const PointMode pointMode_;
  bool open_ = false;          // the controller is this table's
  bool betweenGames_ = false;  // the last game is over, and paid for
  bool interstitialPending_ = false;
  unsigned interstitialCount_ = 0;
  PlayerRanking userRanking_ = PlayerRanking::Last;
  stage::Subscription ending_;  // closes the table as the game ends

  CardPlayer_MRVK* userController_ = nullptr;
  std::array<CardPlayer_MRVK*, SeatCount> players_{};
  CardDeck_MRVK* deck_ = nullptr;
  RankingBoardProtocol_MRVK* rankingBoard_ = nullptr;
  ControlPanel_MRVK* controlPanel_ = nullptr;
  ExpandedMenu* expandedMenu_ = nullptr;
  stage::Button* continueButton_ = nullptr;
  stage::Button* gameOverButton_ = nullptr;
  stage::Button* sortButton_ = nullptr;
  stage::Node* topRow_ = nullptr;
  stage::Button* bettingButton_ = nullptr;
  stage::Text* bettingLabel_ = nullptr;
  stage::Sprite* logoGame_ = nullptr;
  stage::Widget* availableSpace_ = nullptr;
  stage::Sprite* gameOverSprite = nullptr;
  stage::Sprite* dutmuSprite = nullptr;  // for going out on the three of spades
  stage::Sprite* specialSprite = nullptr;
};

}  // namespace morvantelisk
