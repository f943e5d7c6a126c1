#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Classes/interfaces/game-scene-mrvk/HandAdvice.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/CardSlide.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/CardSprite_MRVK.hpp"

namespace morvantelisk {

// A set of cards as a row of sprites that overlap as much as they must: a hand, or a play on the
// table. Adding and removing cards moves none; `rearrange` does.
class CardSpriteCollection_MRVK : public stage::Node {
public:
  using Sprites = std::vector<CardSprite_MRVK*>;
  using Comparator = std::function<bool(Card, Card)>;
  using SelectionCallback = std::function<void(CardSprite_MRVK*, bool selected)>;

  static CardSpriteCollection_MRVK* create() { return stage::make<CardSpriteCollection_MRVK>(); }
  // From the lowest card up.
  static const Comparator& getDefaultCardComparator();

  bool init() override;

  // ---- The cards
  CardCollection getCollection() const { return cards_; }
  // From left to right.
  const Sprites& getCardSprites() const { return sprites_; }
  // Cards that stay keep their sprites.
  void setCardCollection(CardCollection cards);
  void addCollection(CardCollection cards);
  void removeCollection(CardCollection cards);
  void addCard(Card card);
  void removeCard(Card card);
  void removeAllCards();
  // These two leave the set as it is.
  void addCardSprite_MRVK(CardSprite_MRVK* sprite);
  void removeCardSprite_MRVK(CardSprite_MRVK* sprite);

  // ---- The row. It lies about the node's position as the anchor point says.
  void setMaxWidth(float width) { maxWidth_ = width; }
  // The longest step from one card to the next.
  void setMaxDelta(float delta) { maxDelta_ = delta; }
  // Bends the row into a fan.
  void setRadius(float radius) { radius_ = radius; }
  void resetRadius() { radius_.reset(); }
  // Has a flat row end where its middle would be.
  bool rightAligned = false;

  // Moves every card to its place within `seconds`, and ends whatever else it was doing.
  void rearrange(float seconds, const Comparator& before = getDefaultCardComparator(),
                 bool sort = true);
  // Puts `sprite` right before `other`, or last if that is not in the row.
  void arrangeCard(CardSprite_MRVK* sprite, CardSprite_MRVK* other);
  void sort(SortOrder_MRVK order);
  void playWavingAnimation() const;

  // ---- Selection. With touches enabled, tapping or sliding over a card toggles it.
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  void setCardSelectionCallback(SelectionCallback callback) { onSelection_ = std::move(callback); }
  void setCardSelected(CardSprite_MRVK* sprite, bool selected);
  Sprites getSelectedCardSprites() const;
  CardCollection getSelectedCardCollection() const;

private:
  struct Place {
    stage::Vec2 position;
    float rotation = 0;
  };

  Place getPlace(std::size_t index) const;
  void addTouchListener();
  stage::TouchClaim onTouchBegan(const stage::Touch& touch);
  void onTouchMoved(const stage::Touch& touch);

  float maxWidth_ = 0;
  float maxDelta_ = 0;
  std::optional<float> radius_;
  CardCollection cards_;
  Sprites sprites_;

  bool touchEnabled_ = false;
  CardSlide slide_;
  stage::Subscription touchListener_;
  SelectionCallback onSelection_;
};

}  // namespace morvantelisk
