#pragma once

#include "Classes/interfaces/game-scene-mrvk/nodes/SeatView.hpp"
#include "platform/stage/widgets/Button.hpp"

namespace morvantelisk {

// The user's seat: the hand, face up, to pick cards from by tapping or sliding; Play and Pass; and
// the assists that help to find a move.
class UserPlayer_MRVK : public SeatView {
public:
  static UserPlayer_MRVK* create(PointMode mode) { return stage::make<UserPlayer_MRVK>(mode); }
  explicit UserPlayer_MRVK(PointMode mode);

  void onNodeLoaded() override;
  void onExit() override;

  // Slides in from below.
  void show() override;
  void setDebugEnabled(bool) override {}
  stage::Vec2 getDealingPosition() const override;

  void onDealingCardStarted() override;
  void onCardDealt(unsigned, const Card&) override {}
  void onDealingCardFinished() override {}

  stage::Button* getPlayButton() const { return playButton_; }
  CardCollection getSelectedCardCollection() const;
  // Drops the selection, and goes on to the next of the three orders.
  void sortCards();

  // ---- Assists
  // Once in each turn at following, completes the selection to a whole move. False if not now.
  bool tryQuickSelect();
  // Marks the special combinations as selected, without raising them.
  void highlightSpecialCombinations(CardCollection hand);
  void showSpecialCombinationIndicator() { specialCombinationIndicator_->setVisible(true); }
  void hideSpecialCombinationIndicator() { specialCombinationIndicator_->setVisible(false); }
  void updateLuckyStar(bool visible);

private:
  void declareBindings(qv::LayoutBindings& bind) override;

  // ---- Following the game
  void addEventHandlers() override;
  void onNewGame(CardCollection hand);
  void onLeadTurn(unsigned player);
  void onFollowTurn(unsigned player, bool hasPassed, CardCollection hand, CardCollection table);
  void onMoved(unsigned player, CardCollection hand, bool passed);
  void onStateLoaded(const State& state);
  void showHand(CardCollection hand);
  void updateControls(bool mayPass);
  void updatePlayingState();
  void updatePassingState(bool mayPass) { passButton_->setVisible(mayPass); }

  // ---- Picking and playing
  stage::TouchClaim onHandTouched(const stage::Touch& touch);
  void onHandSlid(const stage::Touch& touch);
  void toggle(CardSprite_MRVK& sprite);
  void setCardSelected(CardSprite_MRVK& sprite, bool selected);
  void selectCard(CardSprite_MRVK& sprite) { setCardSelected(sprite, true); }
  void unselectCard(CardSprite_MRVK& sprite) { setCardSelected(sprite, false); }
  void selectCards(CardCollection cards);
  void playSelectedCardSpriteMRVKs();
  void onPassButtonPressed();

  // ---- Assists
  void quickSelect();
  void autoSelectSpecialCombination(CardCollection table);
  void blinkSpecialCombinations(CardCollection hand);
  void updateSpecialCombinationIndicator(CardCollection hand);
  void updateSpecialCombinationIndicatorAnimation(CardCollection hand, CardCollection table);
  void playSpecialCombinationIndicatorAnimation();
  void stopSpecialCombinationIndicatorAnimation();
  void updateActionIndicator(bool shown);
  void showActionIndicator(const stage::Button& button);
  void hideActionIndicator();
  void doEffectWaitingTooLong();
  void stopEffectWaitingTooLong();
  void doEffectAlmostCong();

  stage::Button* playButton_ = nullptr;
  stage::Button* passButton_ = nullptr;
  stage::Sprite* specialCombinationIndicator_ = nullptr;
  stage::Sprite* luckyStar_ = nullptr;
  stage::Sprite* actionIndicator_ = nullptr;  // made on first use

  SortOrder_MRVK sortOrder_ = SortOrder_MRVK::Plain;
  bool playing_ = false;  // the user may move
  bool quickSelectArmed_ = false;
  bool handTouchable_ = true;
  CardSlide slide_;
  stage::Subscription handListener_;
};

}  // namespace morvantelisk
