#pragma once

#include <array>
#include <optional>
#include <string>

#include "Classes/common/PlayerProfile.hpp"
#include "engine/thirteen/State.hpp"

namespace morvantelisk {

// All that the table needs to take up a game again.
class GameData_MRVK {
public:
  using Totals = std::array<long long, engine_mrvk::core::SeatCount>;

  GameData_MRVK() = default;
  // Its game mode is the state's point mode.
  GameData_MRVK(const engine_mrvk::thirteen::State& state, const Totals& totalPoints);

  // Takes over the totals, the state and the mode of `other`, which must have a state, and each
  // profile that it has: a seat without one in `other` keeps its own.
  void copy(const GameData_MRVK& other);

  // Null for a seat that has none. These throw `std::out_of_range` for a seat above 3.
  const PlayerProfile* getPlayerProfile(unsigned seat) const;
  void setPlayerProfile(unsigned seat, const PlayerProfile& profile) {
    profiles_.at(seat) = profile;
  }

  const Totals& getTotalPoints() const { return totalPoints_; }
  // Null in a record that is blank.
  const engine_mrvk::thirteen::State* getThirteenState() const;
  int getGameMode_MRVK() const { return gameMode_; }

  // As compact JSON. There must be a state.
  std::string toString() const;

  // Takes the record from `text`. False, with the record unchanged, unless that is a game that was
  // dealt and can be played on.
  bool parseThirteen(const std::string& text);

private:
  std::array<std::optional<PlayerProfile>, engine_mrvk::core::SeatCount> profiles_;
  Totals totalPoints_{};
  std::optional<engine_mrvk::thirteen::State> state_;
  int gameMode_ = 0;
};

}  // namespace morvantelisk
