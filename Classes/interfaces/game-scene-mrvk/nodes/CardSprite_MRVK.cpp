/*
 * Draws a card by turning its state, card and styles into the name of a sprite frame. The setters
 * and the two style observers all end in `updateDisplay`, which picks the frame and settles the
 * highlight. Sprites are pooled: `getSprite` resets one and `recycleSprite` gives it back, so a
 * caller must not use a sprite after recycling it.
 */
#include "Classes/interfaces/game-scene-mrvk/nodes/CardSprite_MRVK.hpp"

#include <array>
#include <utility>

#include "Classes/components/DataIds.hpp"
#include "engine/core/Description.hpp"
#include "libraries/qv-library/src/Classes/utility/Pool.hpp"
#include "platform/stage/core/Shared.hpp"

namespace morvantelisk {
namespace {

constexpr const char* HighlightName = "card-hilight";
constexpr std::array<const char*, CardStyleCount> FrontPrefixes{"big-icon-", "classic-icon-"};

struct CardPool : qv::Pool<CardSprite_MRVK> {
  CardPool() : Pool(CardSprite_MRVK::create) {}
};

std::string faceFrameName(Card card, unsigned style) {
  // Suits count backwards in the file names: with four suits, suit 0 gives the digit 4 and suit 3
  // gives 1.
  const unsigned suitDigit = engine_mrvk::core::SuitCount - card.getSuit();
  return FrontPrefixes.at(style) + engine_mrvk::getDescription(card.getRank()) + "-" +
         std::to_string(suitDigit) + ".png";
}

}  // namespace

// A pooled sprite comes as its last user left it, so whatever users change has to be reset here.
// The card itself is not, and callers that turn the sprite up set it first.
CardSprite_MRVK* CardSprite_MRVK::getSprite() {
  CardSprite_MRVK* sprite = stage::shared<CardPool>().pop();
  sprite->stopAllActions();
  sprite->setState(CardState_MRVK::FaceDown);
  // `setState` clears the highlight only when the state changes, so one that was laid over a
  // face-down card has to go separately.
  sprite->removeChildByName(HighlightName);
  sprite->setName({});
  sprite->setVisible(true);
  sprite->setPosition({});
  sprite->setScale(1);
  sprite->setRotation(0);
  sprite->setLocalZOrder(0);
  sprite->setColor(stage::colors::White);
  sprite->setOpacity(stage::Opaque);
  return sprite;
}

void CardSprite_MRVK::recycleSprite(CardSprite_MRVK* sprite) {
  // Pushed before it leaves its parent, so that the parent's hold does not end first. Without
  // cleanup its actions may remain, and `getSprite` stops them.
  stage::shared<CardPool>().push(sprite, true);
  sprite->removeFromParent(stage::Cleanup::No);
}

std::string CardSprite_MRVK::getBackFrameName(unsigned style) {
  return "card-back-" + std::to_string(style) + ".png";
}

bool CardSprite_MRVK::init() {
  if (!Sprite::init()) return false;
  frontObserver_ =
      qv::observe<data::CardFrontStyle>([this](unsigned to) { updateCardFrontStyleIndex(to); });
  backObserver_ =
      qv::observe<data::CardBackStyle>([this](unsigned to) { updateCardBackStyleIndex(to); });
  updateDisplay();
  return true;
}

void CardSprite_MRVK::resume() {
  Sprite::resume();
  // Catches up with a style that was changed while the sprite was paused.
  updateStyle();
}

void CardSprite_MRVK::setCard(Card card) {
  card_ = card;
  updateDisplay();
}

void CardSprite_MRVK::setState(CardState_MRVK state) {
  if (std::exchange(state_, state) != state) updateDisplay();
}

void CardSprite_MRVK::setSelected(bool selected) {
  // Deselecting always turns the card face up, even if it lay face down before.
  setState(selected ? CardState_MRVK::Highlighted : CardState_MRVK::FaceUp);
}

stage::Sprite* CardSprite_MRVK::addHighlight() {
  removeChildByName(HighlightName);
  auto* highlight = stage::make<stage::Sprite>("card-hilight.png");
  highlight->setNormalizedPosition(stage::anchor::Center);
  highlight->setName(HighlightName);
  addChild(highlight);
  return highlight;
}

void CardSprite_MRVK::updateCardBackStyleIndex(unsigned index) {
  if (std::exchange(backStyle_, index) != index) updateDisplay();
}

void CardSprite_MRVK::updateCardFrontStyleIndex(unsigned index) {
  if (std::exchange(frontStyle_, index) != index) updateDisplay();
}

void CardSprite_MRVK::updateStyle() {
  updateCardBackStyleIndex(qv::get<data::CardBackStyle>());
  updateCardFrontStyleIndex(qv::get<data::CardFrontStyle>());
}

// Only state and card are carried over, not position, scale or colour.
CardSprite_MRVK* CardSprite_MRVK::clone() const {
  CardSprite_MRVK* copy = create();
  copy->setState(state_);
  copy->setCard(card_);
  return copy;
}

void CardSprite_MRVK::updateDisplay() {
  updateSpriteFrame(state_ == CardState_MRVK::FaceDown ? getBackFrameName(backStyle_)
                                                       : faceFrameName(card_, frontStyle_));
  // The highlight follows the state at each redraw, so one that `addHighlight` laid over an
  // unselected card is lost at the next change of card, state or style.
  if (isSelected()) {
    addHighlight();
  } else {
    removeChildByName(HighlightName);
  }
}

void CardSprite_MRVK::updateSpriteFrame(const std::string& name) {
  // A new card on a face-down sprite gives the same back frame, and needs no new lookup.
  if (std::exchange(frameName_, name) != name) setSpriteFrame(name);
}

}  // namespace morvantelisk
