// What the table itself does as a game goes by: its banners, and the choice at the end.
#include <limits>

#include "Classes/common/AppRateManager.hpp"
#include "Classes/common/Money.hpp"
#include "Classes/common/widgets/LightSweep.hpp"
#include "Classes/interfaces/game-scene-mrvk/ControlPanel_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "engine/thirteen/Checker.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "platform/stage/actions/Actions.hpp"

namespace morvantelisk {
namespace {

using namespace stage::actions;

constexpr float FastPlayMultiplier = 0.3f;
constexpr float SecondsToReadResults = 1;
constexpr stage::Vec2 BannerPlace{0, 10};

// The wait runs as an action of the button itself, so hideEndOfGame() can call it off by stopping
// the button's actions.
void offerSoon(stage::Button& button) {
  button.runAction(sequence({delay(SecondsToReadResults), show()}));
}

}  // namespace

void GameScene_MRVK::addEventHandlers() {
  using namespace thirteen;
  handleEvents<NewGameEvent>([this](const auto&...) { newGame(); });
  handleEvents<FinishedEvent>([this](unsigned player, PlayerRanking ranking, auto...) {
    // Nothing is left to sort once the game is decided, and the hands are being laid open.
    if (currentState().isOver()) sortButton_->setVisible(false);
    // From here on only the user's own finish counts: what the others still play runs fast, and
    // the ranking is kept for gameOver().
    if (player != userController_->getPlayerIndex()) return;
    sortButton_->setVisible(false);
    setFastPlay(true);
    userRanking_ = ranking;
  });
  handleEvents<GameOverEvent>([this] { gameOver(); }, std::numeric_limits<int>::max());
  // newGame() goes first because it shows the sort button and clears the end of the last game; the
  // lines after it then correct that for the loaded state. It also leaves userRanking_ at Last, so
  // loading a finished game asks for no rating.
  handleEvents<StateLoadedEvent>([this](const State& state) {
    newGame();
    sortButton_->setVisible(!state.isFinished(UserSeat));
    if (state.isOver()) gameOver();
  });
  handleEvents<PlayEvent>([this](auto, auto, auto played, auto hand) { onPlay(played, hand); });
  handleEvents<LeadTurnEvent>([this](auto...) { fadeOutSpecialBanner(); });
}

void GameScene_MRVK::newGame() {
  setFastPlay(false);
  hideEndOfGame();
  specialSprite->setVisible(false);
  sortButton_->setVisible(true);
  userRanking_ = PlayerRanking::Last;
}

// Setting betweenGames_ is what lets the Continue and betting buttons take presses, and restart()
// go ahead.
void GameScene_MRVK::gameOver() {
  controller().pause();
  betweenGames_ = true;
  fadeOutSpecialBanner();  // No lead follows to do it, and it would lie on the results.

  // Every table moves money, and every game's end forgives a debt.
  const long long money = forgiveDebt();
  if (pointMode_ == PointMode::CountCard) {
    updateMoney();
    // Money equal to the stake is still enough: with a stake of 500, 500 offers another game and
    // 499 ends in game over.
    if (money < getCurrentStake()) {
      gameOverSprite->setVisible(true);
      offerSoon(*gameOverButton_);
    } else {
      offerSoon(*continueButton_);
      offerSoon(*bettingButton_);
    }
  }
  // close() clears open_ before it settles, so a game whose end is handled on the way out asks for
  // no rating.
  if (open_ && userRanking_ == PlayerRanking::First) AppRateManager::getInstance().tryShow();
}

void GameScene_MRVK::hideEndOfGame() {
  betweenGames_ = false;
  for (Node* node : std::initializer_list<Node*>{continueButton_, bettingButton_, gameOverButton_,
                                                 gameOverSprite, dutmuSprite}) {
    // Stopping comes before hiding, as a delayed show() from offerSoon() or onPlay() would
    // otherwise bring the node back during the next game.
    node->stopAllActions();
    node->setVisible(false);
  }
}

// The factor is kept under its own key, so it can be set again without touching other factors; 1
// leaves the product in Pace::compute() as it is.
void GameScene_MRVK::setFastPlay(bool fast) {
  controlPanel_->setSpeedMultiplier("fast_forward", fast ? FastPlayMultiplier : 1);
}

void GameScene_MRVK::onPlay(CardCollection played, CardCollection handAfter) {
  using thirteen::Checker;
  // The three must be played alone and as the last card; played earlier, it gets no banner.
  if (played == CardCollection(thirteen::ThreeOfSpades) && handAfter.empty()) {
    dutmuSprite->setVisible(true);
    // Once more a little later: the request for a rating may come between, and hides it.
    dutmuSprite->runAction(sequence({delay(1.5f), show()}));
  } else if (Checker::isFourOfAKind(played)) {
    showSpecialBanner("Tuquy.png");
  } else if (Checker::isDoubleSequence(played)) {
    // ThreePairs is a number of cards, not of pairs, as it is compared with the size. A longer run
    // takes the other banner.
    showSpecialBanner(played.size() == thirteen::ThreePairs ? "Badoithong.png" : "Bondoithong.png");
  }
}

// A fade-out from the last banner may still be running, and its hide() would take the new one
// away, so actions are stopped first. The frame is set before the light is added, because the
// light is cut to the sprite's size.
void GameScene_MRVK::showSpecialBanner(const std::string& frame) {
  specialSprite->stopAllActions();
  specialSprite->setSpriteFrame(frame);
  addLightShiningEffect(*specialSprite, frame);
  specialSprite->setVisible(true);
  specialSprite->setOpacity(0);
  specialSprite->runAction(spawn({fadeIn(0.5f), moveTo(0.5f, BannerPlace)}));
}

void GameScene_MRVK::fadeOutSpecialBanner() {
  specialSprite->runAction(sequence({fadeOut(1), hide()}));
}

// The stencil is named after the frame without its extension: "Tuquy.png" loads "Tuquy". One
// sprite serves all the banners, so the clip of the previous one is removed, and before the new
// one is added, since removal goes by name.
void GameScene_MRVK::addLightShiningEffect(stage::Sprite& banner, const std::string& frame) {
  const stage::Size size = banner.getContentSize();
  auto* clip = createLetteringClip(loadStencil(frame.substr(0, frame.rfind('.'))), size);
  clip->addChild(createSweepingLight(size, {.seconds = 0.5f, .rest = 0.1f}));
  banner.removeChildByName(LetteringClipName);
  banner.addChild(clip);
}

}  // namespace morvantelisk
