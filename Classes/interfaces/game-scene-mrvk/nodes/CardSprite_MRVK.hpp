#pragma once

#include <memory>
#include <string>

#include "Classes/adapter/mrvk/Thirteen.hpp"
#include "libraries/qv-library/src/Classes/data/Data.hpp"
#include "platform/stage/render/Sprite.hpp"

namespace morvantelisk {

enum class CardState_MRVK { FaceUp = 0, Highlighted = 1, FaceDown = 2 };

// The picture of one card, in the styles that the player has chosen or goes on to choose. To be
// selected is to be highlighted.
class CardSprite_MRVK : public stage::Sprite {
public:
  static CardSprite_MRVK* create() { return stage::make<CardSprite_MRVK>(); }

  // A sprite from the pool: face down at the origin, at rest, and plain in every way.
  static CardSprite_MRVK* getSprite();
  // Takes the sprite from its parent, and keeps it for a later `getSprite`.
  static void recycleSprite(CardSprite_MRVK* sprite);

  static std::string getBackFrameName(unsigned style);

  bool init() override;
  void resume() override;

  Card getCard() const { return card_; }
  void setCard(Card card);
  CardState_MRVK getState() const { return state_; }
  void setState(CardState_MRVK state);
  bool isSelected() const { return state_ == CardState_MRVK::Highlighted; }
  void setSelected(bool selected);

  // Lays a new highlight over the card, in place of the one that it may have.
  stage::Sprite* addHighlight();

  void updateCardBackStyleIndex(unsigned index);
  void updateCardFrontStyleIndex(unsigned index);
  void updateStyle();

  // Not from the pool.
  CardSprite_MRVK* clone() const;

private:
  void updateDisplay();
  void updateSpriteFrame(const std::string& name);

  Card card_;
  unsigned backStyle_ = 0;
  unsigned frontStyle_ = 0;
  CardState_MRVK state_ = CardState_MRVK::FaceDown;
  std::string frameName_;
  std::unique_ptr<qv::DataHandler> frontObserver_;
  std::unique_ptr<qv::DataHandler> backObserver_;
};

}  // namespace morvantelisk
