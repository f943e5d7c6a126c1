#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/adapter/mrvk/CardDeck_MRVK.hpp"
#include "Classes/adapter/mrvk/RankingProtocols_MRVK.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/game-scene-mrvk/EventPump.hpp"
#include "Classes/interfaces/game-scene-mrvk/Pace.hpp"
#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/stage/widgets/Button.hpp"

namespace morvantelisk {

class GameData_MRVK;

// Drives the table: seats the players, has the cards dealt, pumps the rules' events, and saves the
// game after every move. It stands still while a dialog is open. Its own looks are a debug panel,
// which the game never shows.
class ControlPanel_MRVK : public stage::Node, public TableListener, public qv::LayoutOwner {
public:
  static ControlPanel_MRVK* create(PointMode mode) { return stage::make<ControlPanel_MRVK>(mode); }
  explicit ControlPanel_MRVK(PointMode mode);

  void onNodeLoaded() override;
  void onEnter() override;
  void onExit() override;
  void resume() override;
  void update(float seconds) override;

  // ---- Wiring, before the first game: four seats from seat 0 on, and a row for each. None is
  // owned.
  void setDeck(CardDeck_MRVK* deck) { deck_ = deck; }
  void setUser(CardPlayer_MRVK* user) { user_ = user; }
  void addPlayer(CardPlayer_MRVK* player) { players_.push_back(player); }
  void setRankingBoard_MRVK(RankingBoardProtocol_MRVK* board) { rankingBoard_ = board; }
  void addRankingRow_MRVK(RankingRowProtocol_MRVK* row) { rankingRows_.push_back(row); }
  CardPlayer_MRVK* getBottomPlayer() const { return players_.front(); }

  // ---- The game
  // A new series, against new opponents.
  void start();
  // The next deal of the series.
  void restart();
  // False if there is no saved game of this point mode.
  bool load();
  void load(const GameData_MRVK& game);
  void save() const;

  // A multiplier of 1 is none.
  void setSpeedMultiplier(const std::string& key, float multiplier);
  void updateRankings();

  // ---- Debugging
  void undo();
  void redo();
  void step();
  // Has the user get seat 0 again from the next deal on.
  void resetConfig();

private:
  void addEventHandlers() override;
  // Handles the event once the views have, and then brings the debug panel up to date.
  template <class Event>
  void afterViews(const typename Event::CallbackType& handler);
  void start0();
  void onDealt();
  void saveMove();
  void updateComputationTime();

  // ---- Seats
  void initializePlayerProfiles();
  void generatePlayerProfiles();
  void refreshProfile();
  void seatPlayers();
  void registerPlayers();
  void registerRankings();
  void resetRankings();
  void flushRankings();
  void pairRankingWithPlayers();
  void assignProfiles();
  void updateUserProfile();
  // After a deal or a load.
  void seatUser();
  // Hands a computer's seat to the user, and back.
  void bind(CardPlayer_MRVK* seat, bool refresh);
  void unbind(CardPlayer_MRVK* seat, bool refresh);
  void checkBottomPlayerFinishingState(bool refresh);
  void checkSeatIfAsked();

  // ---- The debug panel
  void declareBindings(qv::LayoutBindings& bind) override;
  void updateButtonState();
  void onBindButtonPressed();
  void onEditButtonPressed();
  void onDebugButtonPressed();
  void onControlButtonPressed();
  void onUndoButtonPressed();
  void onRedoButtonPressed();
  void onDisplayButtonPressed();
  void onSpeedButtonPressed(unsigned speed);

  const PointMode pointMode_;
  bool autoBind_ = false;  // the user gets seat 0 after a deal or a load
  Pace::Multipliers speedMultipliers_;
  EventPump pump_;
  // From the move that ends a game to its last result: the views pay in between.
  std::optional<Preferences::HeldWrites> gameEnding_;
  // Whether seat 0 is to be looked at, and with a refresh, once no event is being delivered.
  std::optional<bool> seatCheck_;
  std::vector<PlayerProfile> profiles_;  // by seat

  CardDeck_MRVK* deck_ = nullptr;
  CardPlayer_MRVK* user_ = nullptr;
  std::vector<CardPlayer_MRVK*> players_;
  RankingBoardProtocol_MRVK* rankingBoard_ = nullptr;
  std::vector<RankingRowProtocol_MRVK*> rankingRows_;

  stage::Node* panel_ = nullptr;
  stage::Node* subpanel_ = nullptr;
  stage::Button* bindButton_ = nullptr;
  stage::Button* editButton_ = nullptr;
  stage::Button* debugButton_ = nullptr;
  stage::Button* undoButton_ = nullptr;
  stage::Button* controlButton_ = nullptr;
  stage::Button* redoButton_ = nullptr;
  stage::Button* stepButton_ = nullptr;
  stage::Button* speedButton_ = nullptr;
  stage::Button* displayButton_ = nullptr;
  stage::Button* emoButton_ = nullptr;
};

}  // namespace morvantelisk
