#pragma once

#include <memory>
#include <optional>

#include "Classes/interfaces/game-scene-mrvk/nodes/FinishingAnimation_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/SeatView.hpp"

namespace morvantelisk {

// A seat that the computer plays: one face-down card with a count while the game lasts, and then a
// banner and the cards that were left. Seat 0 has one too, which stands in for the user during the
// deal and shows the user's result.
class AiPlayer_MRVK : public SeatView {
public:
  static AiPlayer_MRVK* create(unsigned seat, PointMode mode) {
    return stage::make<AiPlayer_MRVK>(seat, mode);
  }
  AiPlayer_MRVK(unsigned seat, PointMode mode);

  void onNodeLoaded() override;
  void onEnter() override;

  // Listens for this seat's result. That is apart from being registered, because the seat shows its
  // result even if the user has played it.
  void handleFinishing();
  // A frozen seat's cards, turned up with its costly ones first, as the game's end shows them.
  void revealFrozenCards();

  void show() override;
  void setDebugEnabled(bool enabled) override { infoLabel_->setVisible(enabled); }
  stage::Vec2 getDealingPosition() const override;

  void onDealingCardStarted() override;
  void onCardDealt(unsigned player, const Card& card) override;
  void onDealingCardFinished() override { dealtCards_.reset(); }

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  // How wide, in the hand's own units, a revealed hand may spread.
  float handRoom() const;
  void addEventHandlers() override;
  void onTurn(unsigned player);
  void onMoved(unsigned player, CardCollection hand, bool passed);
  void onStateLoaded(const State& state);

  // ---- While the game lasts
  void updateCounter(CardCollection cards);
  void updateCardSprite_MRVK();
  void updateBadge(unsigned backStyle);
  void updateRemainingCards(bool shown);
  void updatePassingState(bool passed) { handSprite_->setVisible(passed); }
  void updateInitPos() { alignAvatarWith(*cardSprite_); }
  void updateEndPos() { alignAvatarWith(*finishingAnimation_); }
  void alignAvatarWith(const stage::Node& node);

  // ---- The result
  void finished(unsigned player, PlayerRanking ranking, InstantWin win, CardCollection cards);
  void updateRankingState(PlayerRanking ranking, InstantWin win, CardCollection cards);
  void highlightSpecialCombinations(CardCollection cards);
  void highlightInstantWinCombination(CardCollection cards);
  // Puts them first, too.
  void highlight(CardCollection marked);

  stage::Text* infoLabel_ = nullptr;
  stage::Text* counterLabel_ = nullptr;
  stage::Sprite* counterBackground_ = nullptr;
  stage::Sprite* cardSprite_ = nullptr;
  FinishingAnimation_MRVK* finishingAnimation_ = nullptr;

  std::optional<CardCollection> frozenCards_;  // face down until the game is over
  std::optional<CardCollection> dealtCards_;   // during a deal only
  std::unique_ptr<qv::DataHandler> backObserver_;
  std::unique_ptr<qv::DataHandler> countObserver_;
};

}  // namespace morvantelisk
