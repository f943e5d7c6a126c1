#pragma once

#include "Classes/adapter/mrvk/CardPlayer_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/AvatarSprite_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/CardSpriteCollection_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/PointsLabel_MRVK.hpp"

namespace morvantelisk {

// What the user's seat and a computer's have in common: an avatar, a hand, a pass mark, and the
// labels that float up when points change hands.
class SeatView : public stage::Widget, public CardPlayer_MRVK, public qv::LayoutOwner {
public:
  void onNodeLoaded() override;
  void onExit() override;

  void setProfile(const PlayerProfile& profile) override;
  void show() override { setVisible(true); }
  void hide() override { setVisible(false); }
  void setMoney(long long money) override { avatarSprite_->setMoney(money); }
  void showChangedPoints(long long value, bool continuing) override;
  long long getFinalChange() const override { return finalChange_; }
  stage::Node* getEmotionContainer() const override { return emotionContainer_; }

  CardSpriteCollection_MRVK* getCardSpriteCollection_MRVK() const { return cardSpriteCollection_; }

protected:
  // A label starts `labelOffset` away from the layout's template.
  explicit SeatView(PointMode mode, stage::Vec2 labelOffset = {})
      : CardPlayer_MRVK(mode), labelOffset_(labelOffset) {}

  // An override calls this.
  void declareBindings(qv::LayoutBindings& bind) override;
  void handlePointsChanges();

  // Shows exactly these cards, sorted, at once.
  void updateCardSpriteCollection_MRVK(CardCollection cards);
  void setCardsState(CardState_MRVK state);
  void updateTurnState(bool hasTurn);
  void showStoredMoney();
  // The points of a game that was taken up again. They have been paid, so this only shows them.
  void showPointsSoFar(const State& state);
  void removePointsLabels();

  CardSpriteCollection_MRVK* cardSpriteCollection_ = nullptr;
  AvatarSprite_MRVK* avatarSprite_ = nullptr;
  stage::Sprite* handSprite_ = nullptr;  // the pass mark

private:
  PointsLabel_MRVK* pointsLabel_ = nullptr;
  stage::Node* emotionContainer_ = nullptr;
  stage::Vec2 labelOffset_;
  long long finalChange_ = 0;
};

}  // namespace morvantelisk
