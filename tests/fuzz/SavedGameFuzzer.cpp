// Takes up a saved game, as the store hands its text to the table. A record that is accepted must
// save as it reads, and must be a game that can be played to its end by legal moves.

#include <string>

#include "Classes/components/GameData_MRVK.hpp"
#include "tests/fuzz/Fuzzing.hpp"

namespace {

using namespace morvantelisk;
using engine_mrvk::thirteen::State;
using fuzzing::require;

// A whole game has at most 52 plays and a pass for each; more means that it goes round for ever.
constexpr int MostMoves = 52 * 4;

void playToTheEnd(State state, std::string_view choices) {
  for (int move = 0; !state.isOver(); ++move) {
    require(move < MostMoves, "the game ends");
    const auto actions = state.getActions();
    require(!actions.empty(), "the seat to move has a move");
    const unsigned char choice = choices.empty() ? 0 : choices[move % choices.size()];
    state.applyAction(actions[choice % actions.size()]);

    State reloaded;
    require(state.isOver() || (reloaded.load(state.save()) && reloaded == state),
            "every state of the game saves as it is");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::watchAssertions();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzzing::asText(data, size));
  GameData_MRVK game;
  if (!game.parseThirteen(text)) {
    require(game.getThirteenState() == nullptr, "a refused record leaves the game unchanged");
    return 0;
  }
  const State* state = game.getThirteenState();
  require(state != nullptr, "an accepted record has a state");
  for (unsigned seat = 0; seat < engine_mrvk::core::SeatCount; ++seat) {
    require(game.getPlayerProfile(seat) != nullptr, "every seat has a profile");
  }

  const std::string saved = game.toString();
  GameData_MRVK again;
  require(again.parseThirteen(saved), "a saved record reads again");
  require(again.toString() == saved, "save, read and save gives the same text");
  require(*again.getThirteenState() == *state, "the state reads as it was saved");

  playToTheEnd(*state, text);
  return 0;
}
