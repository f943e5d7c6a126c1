#pragma once

#include <array>
#include <optional>

#include "engine/core/StateCommandProtocol.hpp"
#include "engine/thirteen/StateBuilder.hpp"

namespace engine_mrvk::thirteen {

using Command = core::StateCommandProtocol<State>;

namespace command {

// Deals the first game of a series and settles an instant win.
class NewGame final : public Command {
public:
  explicit NewGame(const StateBuilder& builder) : builder_(builder) {}
  State process(const State* previous, core::EventVector& events) const override;
  bool canProcess(const State* previous) const override { return !previous; }

private:
  StateBuilder builder_;
};

// Deals the game after `lastState` and settles an instant win.
class ContinueGame final : public Command {
public:
  explicit ContinueGame(const State& lastState) : lastState_(lastState) {}
  State process(const State* previous, core::EventVector& events) const override;
  bool canProcess(const State* previous) const override { return previous; }

private:
  State lastState_;
};

class LoadGame final : public Command {
public:
  explicit LoadGame(const State& saved) : saved_(saved) {}
  State process(const State* previous, core::EventVector& events) const override;
  bool canProcess(const State* previous) const override { return !previous; }

private:
  State saved_;
};

// A move by the seat whose turn it is.
class Move : public Command {
public:
  State process(const State* previous, core::EventVector& events) const override;
  bool canProcess(const State* previous) const override { return previous; }
  bool isRefused(const State* previous) const override { return previous->refuses(action_); }

protected:
  explicit Move(const Action& action) : action_(action) {}

private:
  Action action_;
};

class Play final : public Move {
public:
  explicit Play(CardCollection cards) : Move(Action::createPlayAction(cards)) {}
};

class Pass final : public Move {
public:
  Pass() : Move(Action::createPassAction()) {}
};

// Replaces some hands of the previous state, which must exist, and settles an instant win.
class AssignCollection final : public Command {
public:
  void setFirstMatch(bool firstMatch) { firstMatch_ = firstMatch; }
  void setFirstPlayerIndex(unsigned seat) { firstPlayer_ = seat; }
  void setCollection(unsigned seat, CardCollection hand) { hands_.at(seat) = hand; }

  State process(const State* previous, core::EventVector& events) const override;
  bool canProcess(const State* /*previous*/) const override { return true; }

private:
  bool firstMatch_ = false;
  unsigned firstPlayer_ = 0;
  std::array<std::optional<CardCollection>, SeatCount> hands_;
};

}  // namespace command
}  // namespace engine_mrvk::thirteen
