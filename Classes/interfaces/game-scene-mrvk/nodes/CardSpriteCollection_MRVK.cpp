/*
 * Keeps a row's two records in step: `cards_`, the set, and `sprites_`, the pictures from left to
 * right. The card methods change both, and draw on the sprite pool of CardSprite_MRVK; the methods
 * that take a bare sprite change only `sprites_`. A touch asks CardSlide for a card, toggles it
 * and tells `onSelection_`. The selection has no record of its own, but is read from the sprites'
 * states.
 */
#include "Classes/interfaces/game-scene-mrvk/nodes/CardSpriteCollection_MRVK.hpp"

#include <algorithm>
#include <iterator>

#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {

bool CardSpriteCollection_MRVK::init() {
  if (!Node::init()) return false;
  // Until a caller sets its own limits, the window's width is the only bound.
  maxWidth_ = maxDelta_ = stage::windowSize().width;
  addTouchListener();
  return true;
}

void CardSpriteCollection_MRVK::setCardCollection(CardCollection cards) {
  // Going from {A, B} to {B, C} drops A and then adds C. New cards join at the right end, whatever
  // their rank, until the row is rearranged.
  removeCollection(cards_ - cards);
  addCollection(cards - cards_);
}

void CardSpriteCollection_MRVK::addCollection(CardCollection cards) {
  for (const Card card : cards) addCard(card);
}

void CardSpriteCollection_MRVK::removeCollection(CardCollection cards) {
  for (const Card card : cards) removeCard(card);
}

void CardSpriteCollection_MRVK::addCard(Card card) {
  CardSprite_MRVK* sprite = CardSprite_MRVK::getSprite();
  sprite->setCard(card);
  sprite->setState(CardState_MRVK::FaceUp);
  addCardSprite_MRVK(sprite);
  cards_.add(card);
}

void CardSpriteCollection_MRVK::removeCard(Card card) {
  const auto sprite = std::ranges::find(sprites_, card, &CardSprite_MRVK::getCard);
  // A card without a sprite is ignored, and `cards_` stays as it is.
  if (sprite == sprites_.end()) return;
  cards_.remove(card);
  removeCardSprite_MRVK(*sprite);
}

void CardSpriteCollection_MRVK::removeAllCards() {
  // The sprites go with the other children here, and do not return to the pool.
  removeAllChildren();
  sprites_.clear();
  cards_ = {};
}

void CardSpriteCollection_MRVK::addCardSprite_MRVK(CardSprite_MRVK* sprite) {
  addChild(sprite);
  sprites_.push_back(sprite);
}

void CardSpriteCollection_MRVK::removeCardSprite_MRVK(CardSprite_MRVK* sprite) {
  CardSprite_MRVK::recycleSprite(sprite);
  std::erase(sprites_, sprite);
}

void CardSpriteCollection_MRVK::setCardSelected(CardSprite_MRVK* sprite, bool selected) {
  sprite->setSelected(selected);
  if (onSelection_) onSelection_(sprite, selected);
}

CardSpriteCollection_MRVK::Sprites CardSpriteCollection_MRVK::getSelectedCardSprites() const {
  Sprites selected;
  std::ranges::copy_if(sprites_, std::back_inserter(selected), &CardSprite_MRVK::isSelected);
  return selected;
}

CardCollection CardSpriteCollection_MRVK::getSelectedCardCollection() const {
  CardCollection selected;
  for (const CardSprite_MRVK* sprite : getSelectedCardSprites()) selected.add(sprite->getCard());
  return selected;
}

void CardSpriteCollection_MRVK::addTouchListener() {
  touchListener_ = stage::events().listenToTouches(
      *this, {.began = [this](const auto& touch, auto&) { return onTouchBegan(touch); },
              .moved = [this](const auto& touch, auto&) { onTouchMoved(touch); }});
}

stage::TouchClaim CardSpriteCollection_MRVK::onTouchBegan(const stage::Touch& touch) {
  if (!touchEnabled_ || !isVisibleInTree()) return stage::TouchClaim::Ignore;
  CardSprite_MRVK* card = slide_.begin(sprites_, touch);
  // A touch that begins beside the cards is not claimed.
  if (!card) return stage::TouchClaim::Ignore;
  setCardSelected(card, !card->isSelected());
  return stage::TouchClaim::Swallow;
}

void CardSpriteCollection_MRVK::onTouchMoved(const stage::Touch& touch) {
  // Asked again, since the row may have been hidden or disabled with the finger still down.
  if (!touchEnabled_ || !isVisibleInTree()) return;
  if (CardSprite_MRVK* card = slide_.move(sprites_, touch)) {
    setCardSelected(card, !card->isSelected());
  }
}

}  // namespace morvantelisk
