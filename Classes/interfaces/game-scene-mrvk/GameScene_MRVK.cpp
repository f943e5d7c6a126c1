/*
 * Opens the table and sees to it that the one rules controller belongs to one table at a time.
 * init() closes the previous table before it installs a controller of its own, onNodeLoaded()
 * wires the views to the control panel, and onEnter() registers for events. The game starts or
 * loads only when the transition has finished. open_ says whether the controller is still this
 * table's, and close() gives it up once, whichever of a newer table, the end of the run or leaving
 * the scene comes first.
 */
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/Money.hpp"
#include "Classes/common/SceneFade.hpp"
#include "Classes/common/dialogs/AppDialog.hpp"
#include "Classes/interfaces/game-scene-mrvk/ControlPanel_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/AiPlayer_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/PlayCardContainer_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/RankingBoard_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/UserPlayer_MRVK.hpp"
#include "Classes/interfaces/menu/ExpandedMenu.hpp"
#include "app/services/Ads.hpp"
#include "app/services/ServiceLocator.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "libraries/qv-library/src/Classes/input/BackButtonComponent.hpp"
#include "libraries/qv-library/src/Classes/utility/NodeUtils.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/scene/Application.hpp"

namespace morvantelisk {
namespace {

constexpr int TopmostZOrder = 10'000;

// The rules engine has room for one game, so there is one table at a time.
struct LatestTable {
  // Held weakly, so that a table already destroyed reads as null and init() has nothing to close.
  stage::Weak<GameScene_MRVK> scene;
  ~LatestTable() { engine_mrvk::core::ControllerManager::getInstance().reset(); }
};

// The seat numbers run bottom, right, top, left, which is the order of SeatPlaces in
// AiPlayer_MRVK.cpp; the two must change together. The mode goes to each node that needs it here,
// because the nodes are made while the layout is read.
stage::LoaderLibrary tableLoaders(bool isNewGame, PointMode mode) {
  return commonLoaders()
      .add("GameScene", AppNodeLoader<GameScene_MRVK>::loader(isNewGame, mode))
      .add("ControlPanel", AppNodeLoader<ControlPanel_MRVK>::loader(mode))
      .add("UserPlayer", AppNodeLoader<UserPlayer_MRVK>::loader(mode))
      .add("BottomPlayer", AppNodeLoader<AiPlayer_MRVK>::loader(0u, mode))
      .add("RightPlayer", AppNodeLoader<AiPlayer_MRVK>::loader(1u, mode))
      .add("TopPlayer", AppNodeLoader<AiPlayer_MRVK>::loader(2u, mode))
      .add("LeftPlayer", AppNodeLoader<AiPlayer_MRVK>::loader(3u, mode))
      .add("PlayCardContainer", AppNodeLoader<PlayCardContainer_MRVK>::loader())
      .add("CardSprite", AppNodeLoader<CardSprite_MRVK>::loader())
      .add("CardSpriteCollection", AppNodeLoader<CardSpriteCollection_MRVK>::loader())
      .add("RankingBoard", AppNodeLoader<RankingBoard_MRVK>::loader())
      .add("RankingRow", AppNodeLoader<RankingRow_MRVK>::loader())
      .add("PointsLabel", AppNodeLoader<PointsLabel_MRVK>::loader())
      .add("FinishingAnimation", AppNodeLoader<FinishingAnimation_MRVK>::loader())
      .add("AvatarSprite", AppNodeLoader<AvatarSprite_MRVK>::loader())
      .add("ExpandedMenu", AppNodeLoader<ExpandedMenu>::loader());
}

}  // namespace

void GameScene_MRVK::openScene(bool isNewGame, PointMode mode) {
  auto* table =
      qv::readLayout<GameScene_MRVK>("game-scene-mrvk/GameScene", tableLoaders(isNewGame, mode));
  fadeToScreen(table);
}

bool GameScene_MRVK::init() {
  if (!Widget::init()) return false;

  // The previous table may still be on screen, fading out. It has to close now, while the
  // controller is its own: closing later, in its onExit(), it would reset the controller set
  // below. Once closed here, its onExit() finds open_ false and leaves the new one alone.
  if (auto* previous = std::exchange(stage::shared<LatestTable>().scene, this).get()) {
    previous->close();
  }
  getControllerManager().resetController();
  getControllerManager().setController(std::make_unique<thirteen::ThirteenController>(pointMode_));
  open_ = true;
  // Whether a dialog covers the table or not.
  ending_ = stage::events().listen(stage::EndingEvent, [this](const void*) { close(); });

  addComponent(qv::BackButtonComponent::create([this] { onBackButtonPressed(); }));
  return true;
}

// The bound members are used without a test for null, so the layout has to supply them. The panel
// receives the players and the ranking rows in seat order.
void GameScene_MRVK::onNodeLoaded() {
  controlPanel_->setDeck(deck_);
  controlPanel_->setUser(userController_);
  controlPanel_->setRankingBoard_MRVK(rankingBoard_);
  for (const unsigned seat : Seats) {
    controlPanel_->addPlayer(players_[seat]);
    controlPanel_->addRankingRow_MRVK(rankingBoard_->getRow(seat));
  }
  hideEndOfGame();
  // Nothing is dealt yet, so there is nothing to sort; newGame() shows the button again.
  sortButton_->setVisible(false);
  userController_->hide();
  stage::Node* betweenGames = continueButton_->getParent();
  betweenGames->setLocalZOrder(TopmostZOrder);
  // The table stays in sight under its dialogs, so that a change of style shows at once; only the
  // buttons step aside, which would peek out from under a panel.
  for (stage::Node* buttons :
       std::initializer_list<stage::Node*>{topRow_, sortButton_, betweenGames}) {
    hideUnderDialogs(*buttons);
  }
}

void GameScene_MRVK::onEnter() {
  Widget::onEnter();
  analytics().trackScreen("Game scene");
  registerEvents();
}

// The table can be closed while it fades in, by a newer one or by the end of the run. The
// controller is then no longer its own, and no game may be started.
void GameScene_MRVK::onEnterTransitionDidFinish() {
  Widget::onEnterTransitionDidFinish();
  if (open_) isNewGame_ ? start() : load();
}

void GameScene_MRVK::onExit() {
  close();
  Widget::onExit();
}

void GameScene_MRVK::close() {
  // Clearing the flag first makes a second call harmless, and lets handlers that run during the
  // steps below see a closed table.
  if (!std::exchange(open_, false)) return;
  // The order counts: events are settled while the listeners are still registered, then the debt
  // is forgiven as those events left it, and the controller is reset only after the listeners have
  // let go.
  EventPump::settle();
  forgiveDebt();  // A game left unfinished takes up again from nothing owed.
  qv::doRecursively(*this, [](Node& node) {
    if (auto* listener = dynamic_cast<TableListener*>(&node)) listener->unregisterEvents();
  });
  cleanup();
  getControllerManager().resetController();
}

// The stake is read again each time, so one changed while the table was paused shows on return.
// The stake belongs to CountCard and the ranking board to Score, so each is hidden in the other
// mode.
void GameScene_MRVK::resume() {
  Widget::resume();
  gameOverSprite->setVisible(false);
  dutmuSprite->setVisible(false);
  bettingLabel_->getParent()->setVisible(pointMode_ == PointMode::CountCard);  // with its caption
  bettingLabel_->setString(formatMoney(getCurrentStake()));
  // The board is held by its protocol type, which is not a Node, so this casts across to it. Being
  // a cast to a reference, it throws if the board is no node.
  dynamic_cast<Node&>(*rankingBoard_).setVisible(pointMode_ == PointMode::Score);
}

void GameScene_MRVK::pause() {
  Widget::pause();
  ads::hideAllBanners();
}

void GameScene_MRVK::start() { controlPanel_->start(); }

// With no saved game to take up, a new one starts instead.
void GameScene_MRVK::load() {
  if (!controlPanel_->load()) start();
}

void GameScene_MRVK::restart() {
  // Cleared ahead of the test, so that a restart that is turned down doesn't leave an ad marked as
  // pending.
  interstitialPending_ = false;
  if (!open_ || !betweenGames_) return;
  // This also clears betweenGames_, so a second call before the next game's end returns at the
  // test above.
  hideEndOfGame();
  sortButton_->setVisible(true);
  controlPanel_->restart();
}

// The user's money is shown in two places, by the controller of the hand and by the view at the
// user's seat, and both must be told.
void GameScene_MRVK::updateMoney() {
  const long long money = qv::get<data::Money>(UserSeat);
  userController_->setMoney(money);
  players_[UserSeat]->setMoney(money);
}

}  // namespace morvantelisk
