#pragma once

#include <memory>

#include "engine/core/ControllerProtocol.hpp"
#include "engine/core/StateListenerList.hpp"
#include "engine/thirteen/Commands.hpp"

namespace engine_mrvk::core {
template <class State>
class GenericAiPack;
template <class State>
class StateTree;
}  // namespace engine_mrvk::core

namespace engine_mrvk::thirteen {

// A series of thirteen: its history, its running totals and its computer players. It starts paused
// and without a state, so begin a series before anything else. Only one may exist at a time.
// `ControllerProtocol` has the contracts of the overrides.
class ThirteenController final : public core::ControllerProtocol {
public:
  explicit ThirteenController(PointMode mode);
  ~ThirteenController() override;

  // The controller manager's, or null.
  static ThirteenController* getCurrent();

  void newGame() override;
  void demoGame(const Hands& hands) override;
  void loadGame(const StateBase& state) override { loadGame(state, {}); }
  void loadGame(const StateBase& state, const TotalPoints& totals) override;
  void continueGame() override;

  void resume() override;
  void pause() override { paused_ = true; }
  bool isPaused() const override { return paused_; }
  void step() override;
  bool canStep() const override { return !stepping_ && isGameOn(); }

  void undo() override;
  void redo() override;
  bool canUndo() const override;
  bool canRedo() const override;
  void refresh() override;
  void assignCollections(const Hands& hands) override;

  const State* getCurrentState() const override;
  State* getCurrentState() override;

  // A move that the state refuses leaves no trace: no step of the history and no event.
  void processCommand(const Command& command);
  void processCommand(const CommandBase& command) override;
  bool canProcessCommand(const CommandBase& command) const override;

  void think(unsigned player, std::chrono::milliseconds thinking,
             std::chrono::milliseconds waiting) override;
  void waitForSearches() override;

  void applyAction(const Action& action);
  void play(CardCollection cards) { processCommand(command::Play(cards)); }
  void pass() { processCommand(command::Pass()); }

  // Whether the seat to move may play `selection`, which is taken to be from its hand. The empty
  // selection, a pass, is always accepted.
  bool verify(CardCollection selection) const;

  PointMode getPointMode() const { return pointMode_; }
  // They grow at the end of each game in score mode, and stand still in the others.
  const TotalPoints& getTotalPoints() const { return totalPoints_; }

  // The game table's count of the games started before this one. The deal takes no notice of it.
  int gameCount = 0;

private:
  void beginGame(const Command& command, TotalPoints totals);
  bool isGameOn() const;
  void announceTurn();
  void addUpPoints();
  void holdMove(const Action& move, std::chrono::milliseconds delay);
  void withdrawMove();
  void cancelSearch();

  PointMode pointMode_;
  bool paused_ = true;
  bool stepping_ = false;
  bool movePending_ = false;
  TotalPoints totalPoints_{};
  std::unique_ptr<core::StateTree<State>> history_;
  std::unique_ptr<core::GenericAiPack<State>> searches_;
  core::StateListenerList listeners_;
};

}  // namespace engine_mrvk::thirteen
