#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GenericAi.hpp"
#include "engine/thirteen/Parameter.hpp"
#include "engine/thirteen/State.hpp"

namespace engine_mrvk::thirteen {

using Ai = core::GenericAi<State>;

// Whether there is a move to find and every playout will end: the game is on, and the hand editor
// has left no seat without cards.
bool canSearch(const State& state);

// What the search weighs the end of a playout by. The game's opponents count the outcome, what the
// game moves their money by; the points alone miss the penalty of a freeze that nobody pays for,
// and are kept only to measure the opponents against those that counted so.
enum class Reward { Outcome, Points };

// The computer's move for the seat whose turn it is. Blocks for the length of the search, and needs
// `canSearch`.
Action searchMove(const State& state, const Parameter& parameter, std::uint32_t seed,
                  Reward reward = Reward::Outcome);

// `searchMove` with a fresh seed, ready to run on a thread of its own.
std::unique_ptr<Ai> createAi(const Parameter& parameter);

}  // namespace engine_mrvk::thirteen
