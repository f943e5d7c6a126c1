#pragma once

#include <array>
#include <optional>

#include "Classes/interfaces/game-scene-mrvk/nodes/CardSpriteCollection_MRVK.hpp"
#include "engine/thirteen/State.hpp"
#include "tests/support/engine/CardText.hpp"
#include "tests/support/game/GameTest.hpp"

namespace support {

// The game at its table, and a player who only taps cards and buttons.
class TableTest : public GameTest {
protected:
  using CardCollection = morvantelisk::CardCollection;
  using Hands = morvantelisk::Hands;
  using PointMode = morvantelisk::PointMode;
  using State = morvantelisk::State;
  using Purses = std::array<long long, morvantelisk::SeatCount>;

  static constexpr long long OpponentsMoney = 500'000;

  // ---- Sitting down. Each returns once the table has faded in.
  void openTable(bool isNewGame = true, PointMode mode = PointMode::CountCard);
  // Takes `state` up as a saved game.
  void openTableAt(const State& state);
  // Seat 0 is to lead.
  void openTableAt(const Hands& hands) { openTableAt(State(PointMode::CountCard, hands, 0)); }

  // ---- Playing
  // False if the game ends first; it then returns once the game has been settled.
  bool waitForTurn();
  void tapCard(morvantelisk::Card card, const stage::Node* within = nullptr);
  // Taps until exactly these cards are selected.
  void pick(CardCollection cards);
  void playCards(CardCollection cards);
  // Plays the last of the legal moves, which is a pass only if there is no other.
  void makeMove();
  void playToEnd();

  // ---- Looking
  // The visible node of that name in a seat, "player0" to "player3" or "userController".
  template <class T = stage::Node>
  static T* findIn(std::string_view seat, std::string_view name) {
    for (T* node : findAll<T>(name)) {
      if (liesWithin(*node, find(seat))) return node;
    }
    return nullptr;
  }
  static std::string textIn(std::string_view seat, std::string_view name);
  static morvantelisk::CardSpriteCollection_MRVK& userHand();
  // The plays in the middle, the latest last.
  static std::vector<morvantelisk::CardSpriteCollection_MRVK*> piles();
  static bool showsFrame(const stage::Node* sprite, const std::string& frame);
  static Purses purses();
  // Fails unless every seat and the middle show the controller's present state.
  static void expectViewsMatchState();

private:
  static bool liesWithin(const stage::Node& node, const stage::Node* ancestor);
};

}  // namespace support
