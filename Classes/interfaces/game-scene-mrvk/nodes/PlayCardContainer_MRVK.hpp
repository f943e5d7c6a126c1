#pragma once

#include <chrono>

#include "Classes/adapter/mrvk/CardDeck_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/CardSpriteCollection_MRVK.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace morvantelisk {

// The middle of the table. Cards are dealt from here, and here lie the last two plays of a round,
// the earlier one greyed. It is cleared as the hands are laid open at the game's end, since the
// hands beside it would lie on the plays.
class PlayCardContainer_MRVK : public stage::Widget, public CardDeck_MRVK, private TableListener {
public:
  static PlayCardContainer_MRVK* create() { return stage::make<PlayCardContainer_MRVK>(); }

  // How long a play flies from its seat before it lies in the middle. What comes after the play
  // waits as long, so as not to sweep it away in the air.
  static constexpr std::chrono::milliseconds PlayFlight{120};

  void onEnter() override;
  void onExit() override;

  using CardDeck_MRVK::dealCards;
  void dealCards(const Callback& onFinished, unsigned firstPlayer, const Hands& hands, float flight,
                 float gap) override;

  // The cards fly from the player's seat onto a new pile.
  void playCollection(unsigned player, CardCollection cards, float seconds, bool heavy);
  void clear();

private:
  void addEventHandlers() override;
  void onPlay(unsigned player, CardCollection beaten, CardCollection played);

  void flyToSeat(const CardPlayer_MRVK& seat, Card card, float seconds, int zOrder);
  void fadeOutLastCollection(float seconds);
  void moveUpCurrentCollection(float seconds);
  void createNewCollection(CardCollection cards, float showAfter);
  void playFlyingAnimation(const CardPlayer_MRVK& seat, float seconds, bool heavy);
  // The point nearest `at`, in this node's space, where `card` lies wholly within the window.
  stage::Vec2 inWindow(const stage::Node& card, stage::Vec2 at) const;
  // The piles, and the cards still flying to them.
  void clearAtOnce();

  stage::Ptr<CardSpriteCollection_MRVK> lastPile_;
  stage::Ptr<CardSpriteCollection_MRVK> currentPile_;
  bool upperBand_ = false;  // piles take turns above and below the middle
};

}  // namespace morvantelisk
