#include "Classes/interfaces/game-scene-mrvk/ControlPanel_MRVK.hpp"

#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameRecords.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "platform/stage/actions/Actions.hpp"

namespace morvantelisk {

ControlPanel_MRVK::ControlPanel_MRVK(PointMode mode) : pointMode_(mode) {
  initializePlayerProfiles();
}

void ControlPanel_MRVK::onEnter() {
  Node::onEnter();
  resetConfig();
  registerEvents();
  scheduleUpdate();
}

void ControlPanel_MRVK::onExit() {
  Node::onExit();
  gameEnding_.reset();
  unregisterEvents();
  unscheduleUpdate();
}

// The settings may have changed while a dialog was open.
void ControlPanel_MRVK::resume() {
  Node::resume();
  updateUserProfile();
  updateComputationTime();
}

void ControlPanel_MRVK::update(float seconds) {
  const thirteen::ThirteenController* playing = &controller();
  pump_.advance(EventPump::Duration(static_cast<long long>(seconds * 1000)));
  // In the frame that shows the user's result, and not one later: a game's end comes whole. Unless
  // a handler has left this table for another, whose game has not begun.
  if (&controller() == playing) checkSeatIfAsked();
}

void ControlPanel_MRVK::checkSeatIfAsked() {
  if (const std::optional<bool> refresh = std::exchange(seatCheck_, std::nullopt)) {
    checkBottomPlayerFinishingState(*refresh);
  }
}

template <class Event>
void ControlPanel_MRVK::afterViews(const typename Event::CallbackType& handler) {
  const auto handleAndUpdate = [this, handler](const auto&... arguments) {
    if (handler) handler(arguments...);
    updateButtonState();
  };
  handleEvents<Event>(handleAndUpdate, -1);
}

void ControlPanel_MRVK::addEventHandlers() {
  using namespace thirteen;
  // Seat 0 changes hands by changing listeners, which cannot be done during a delivery: it is done
  // once the frame's events are out, or in the next frame for events delivered elsewhere.
  const auto checkSeatSoon = [this](bool refresh) {
    seatCheck_ = seatCheck_.value_or(false) || refresh;
    runAction(stage::actions::call([this] { checkSeatIfAsked(); }));
  };

  afterViews<NewGameEvent>([this](const auto&...) { saveMove(); });
  afterViews<LeadTurnEvent>({});
  afterViews<FollowTurnEvent>({});
  afterViews<PlayEvent>([this](unsigned player, auto beaten, auto played, auto) {
    saveMove();
    if (player == UserSeat) records::countPlay(beaten, played);
  });
  afterViews<PassEvent>([this](const auto&...) { saveMove(); });
  afterViews<FinishedEvent>([this, checkSeatSoon](unsigned player, PlayerRanking ranking, auto...) {
    checkSeatSoon(false);
    if (player == UserSeat) records::countResult(pointMode_, ranking);
  });
  afterViews<GameOverEvent>([this] {
    controller().pause();
    records::offerBestTotal(controller().getTotalPoints()[UserSeat]);
    gameEnding_.reset();
  });
  // The view that comes back has missed this state, so it is announced once more.
  afterViews<StateLoadedEvent>([checkSeatSoon](const State&) { checkSeatSoon(true); });
}

void ControlPanel_MRVK::start() {
  generatePlayerProfiles();
  resetRankings();
  controller().gameCount = records::countSeries();
  controller().newGame();
  start0();
}

void ControlPanel_MRVK::restart() {
  if (!getBottomPlayer()->isRegistered()) unbind(getBottomPlayer(), false);
  controller().continueGame();
  start0();
}

// The new game's events wait in the queue until the cards have been dealt.
void ControlPanel_MRVK::start0() {
  controller().pause();
  unscheduleUpdate();
  refreshProfile();
  seatPlayers();
  updateComputationTime();
  records::reportGameStart(pointMode_);
  panel_->setVisible(false);
  deck_->dealCards([this] { onDealt(); }, currentState().getNextPlayerIndex(),
                   currentState().getCollections());
  updateButtonState();
}

void ControlPanel_MRVK::onDealt() {
  seatUser();
  scheduleUpdate();
  controller().resume();
  updateButtonState();
}

bool ControlPanel_MRVK::load() {
  const GameData_MRVK* game = Preferences::getInstance().getLastSavedGame(pointMode_);
  if (game) load(*game);
  return game;
}

void ControlPanel_MRVK::load(const GameData_MRVK& game) {
  const auto mode = static_cast<PointMode>(game.getGameMode_MRVK());
  if (mode != PointMode::Score && mode != PointMode::CountCard) return;

  for (const unsigned seat : Seats) {
    if (const PlayerProfile* profile = game.getPlayerProfile(seat)) profiles_[seat] = *profile;
  }
  resetRankings();
  seatPlayers();
  controller().loadGame(*game.getThirteenState(),
                        mode == PointMode::Score ? game.getTotalPoints() : TotalPoints{});
  seatUser();
  controller().resume();
  updateButtonState();
}

// The state is ahead of the views, so a finished game is saved before its results have been paid.
// The file is written only once they have been, with them, lest a crash lose them.
void ControlPanel_MRVK::saveMove() {
  if (!currentState().isOver()) {
    gameEnding_.reset();
  } else if (!gameEnding_) {
    gameEnding_.emplace();
  }
  save();
}

void ControlPanel_MRVK::save() const {
  const Preferences::HeldWrites together;
  GameData_MRVK game(currentState(), controller().getTotalPoints());
  for (const CardPlayer_MRVK* player : players_) {
    game.setPlayerProfile(player->getPlayerIndex(), *player->getProfile());
  }
  Preferences::getInstance().saveGame(pointMode_, game);
  // Saving has offered the game for continuing, which a finished one is not.
  if (pointMode_ == PointMode::CountCard && currentState().isOver()) {
    qv::set<data::CanContinue>(false);
  }
}

void ControlPanel_MRVK::setSpeedMultiplier(const std::string& key, float multiplier) {
  speedMultipliers_[key] = multiplier;
  updateComputationTime();
}

void ControlPanel_MRVK::updateComputationTime() {
  const Pace pace = Pace::compute(qv::get<data::Difficulty>(), speedMultipliers_);
  for (CardPlayer_MRVK* player : players_) {
    player->setThinkingDuration(pace.thinking);
    player->setWaitingDuration(pace.waiting);
  }
  pump_.setWaitingDuration(pace.waiting);
}

}  // namespace morvantelisk
