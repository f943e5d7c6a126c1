#pragma once

#include <chrono>

#include "engine/core/Seats.hpp"
#include "engine/core/StateCommandProtocol.hpp"
#include "engine/mcts/Protocols.hpp"

namespace engine_mrvk::core {

// Runs one series of games. Whatever changes the state queues its events with the dispatcher and
// then, unless the controller is paused, the turn event that asks the next seat to move.
class ControllerProtocol {
public:
  using StateBase = mcts_mrvk::detail::StateProtocolBase;
  using CommandBase = detail::StateCommandProtocolBase;

  virtual ~ControllerProtocol() = default;

  // These begin a series, with totals of zero unless they are given. Loading drops queued events.
  virtual void newGame() = 0;
  virtual void demoGame(const Hands& hands) = 0;
  virtual void loadGame(const StateBase& state) = 0;
  virtual void loadGame(const StateBase& state, const TotalPoints& totals) = 0;
  // Deals the next game of the series.
  virtual void continueGame() = 0;

  // `resume` and `step` queue the turn event; after `step` a paused controller stays paused.
  virtual void resume() = 0;
  virtual void pause() = 0;
  virtual bool isPaused() const = 0;
  virtual void step() = 0;
  virtual bool canStep() const = 0;

  // These drop queued events and any computer move under way, and announce nothing: follow them
  // with `refresh`.
  virtual void undo() = 0;
  virtual void redo() = 0;
  virtual bool canUndo() const = 0;
  virtual bool canRedo() const = 0;

  // Drops queued events and delivers the current state to the listeners at once.
  virtual void refresh() = 0;
  // Replaces the four hands, as one step of the history, without any event.
  virtual void assignCollections(const Hands& hands) = 0;

  // Null before the first game. The mutable form is for the hand editor.
  virtual const StateBase* getCurrentState() const = 0;
  virtual StateBase* getCurrentState() = 0;

  // Applies the command without asking `canProcessCommand`, or whether a play is legal.
  virtual void processCommand(const CommandBase& command) = 0;
  virtual bool canProcessCommand(const CommandBase& command) const = 0;

  // Searches, for at most `thinking`, a move for the seat whose turn it is. The scheduler applies
  // it about `waiting` after this call.
  virtual void think(unsigned player, std::chrono::milliseconds thinking,
                     std::chrono::milliseconds waiting) = 0;
  // Blocks until no search runs; the scheduler's next `process` then picks the move up.
  virtual void waitForSearches() = 0;
};

}  // namespace engine_mrvk::core
