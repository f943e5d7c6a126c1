#pragma once

#include <optional>

#include "engine/thirteen/State.hpp"

namespace engine_mrvk::thirteen {

// Deals a game. In about one deal in five seat 0, the user's, gets a preset good hand.
class StateBuilder final : public core::StateBuilderProtocol<State> {
public:
  explicit StateBuilder(PointMode mode) : mode_(mode) {}

  // The game before, which decides who leads. Without one, the three of spades opens.
  StateBuilder& setLastState(State state);
  // In place of the deal. If none of them holds the required cards, seat 0 leads as it likes.
  StateBuilder& setCardCollections(const Hands& hands);

  State build() const override;

private:
  PointMode mode_;
  std::optional<State> lastState_;
  std::optional<Hands> hands_;
};

}  // namespace engine_mrvk::thirteen
