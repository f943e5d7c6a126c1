#pragma once

#include "engine/mcts/Protocols.hpp"
#include "engine/thirteen/Cards.hpp"

namespace engine_mrvk::thirteen {

// One move: the cards played, or none for a pass.
class Action final : public mcts_mrvk::ActionProtocol {
public:
  Action() = default;
  explicit Action(CardCollection cards) : cards_(cards) {}

  static Action createPassAction() { return Action(); }
  static Action createPlayAction(CardCollection cards) { return Action(cards); }

  CardCollection getCollection() const { return cards_; }
  bool isPass() const { return cards_.empty(); }

  // Blind to the jacks and above, so compare with `==` as well.
  unsigned hash() const { return static_cast<std::uint32_t>(cards_.getMask()); }
  // "PASS", or "PLAY: " and the cards.
  void dump(std::ostream& out) const override;

  bool operator==(const Action&) const = default;

private:
  CardCollection cards_;
};

std::ostream& operator<<(std::ostream& out, const Action& action);

}  // namespace engine_mrvk::thirteen
