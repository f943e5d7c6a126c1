// Where the cards of a collection lie, and how they get there.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Classes/interfaces/game-scene-mrvk/nodes/CardSpriteCollection_MRVK.hpp"
#include "libraries/qv-library/src/Classes/utility/NodeUtils.hpp"
#include "platform/stage/actions/Actions.hpp"

namespace morvantelisk {
namespace {

using namespace stage::actions;

constexpr float SortSeconds = 0.1f;
constexpr float WaveHeight = 20;
constexpr float WaveStagger = 0.05f;

}  // namespace

const CardSpriteCollection_MRVK::Comparator& CardSpriteCollection_MRVK::getDefaultCardComparator() {
  static const Comparator ascending = std::less<Card>();
  return ascending;
}

// The row must not be empty, since the width comes from its first sprite.
CardSpriteCollection_MRVK::Place CardSpriteCollection_MRVK::getPlace(std::size_t index) const {
  const float width = sprites_.front()->getContentSize().width;
  const auto steps = static_cast<float>(sprites_.size() - 1);
  // The smallest of three limits wins, and a card's width is one, so no gaps open. With cards 100
  // wide, five of them, a `maxWidth_` of 300 and a `maxDelta_` of 80, the step is min(80, 200 / 4,
  // 100) = 50, and the cards lie from -100 to 100.
  const float step = steps > 0 ? std::min({maxDelta_, (maxWidth_ - width) / steps, width}) : 0;
  const float fromMiddle = (static_cast<float>(index) - steps / 2) * step;

  if (radius_ && steps > 0) {
    // The distance along the row becomes an arc of the same length: 100 from the middle at a
    // radius of 1000 is 0.1 radians, or about 5.7 degrees.
    const float angle = fromMiddle / *radius_;
    return {stage::Vec2{std::sin(angle), std::cos(angle)} * *radius_,
            angle * 180 / std::numbers::pi_v<float>};
  }
  const float length = width + steps * step;
  return {{rightAligned ? fromMiddle - length / 2 : fromMiddle, 0}};
}

void CardSpriteCollection_MRVK::rearrange(float seconds, const Comparator& before, bool sort) {
  if (sort) std::ranges::sort(sprites_, before, &CardSprite_MRVK::getCard);
  const auto put = [](Node& sprite, Place place) {
    sprite.setPosition(place.position);
    sprite.setRotation(place.rotation);
  };

  // The finished row is measured first, to learn where the anchor point wants it.
  std::vector<Place> starts;
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    starts.push_back({sprites_[i]->getPosition(), sprites_[i]->getRotation()});
    put(*sprites_[i], getPlace(i));
    // Later cards lie on top, which is the order that CardSlide expects when it looks for the card
    // under a finger.
    if (sprites_.size() > 1) sprites_[i]->setLocalZOrder(static_cast<int>(i));
  }
  const stage::Rect box = qv::getCascadeContentSize(*this, std::numeric_limits<unsigned>::max());
  // Places are counted from the row's middle, so a centre anchor needs no shift. An anchor at the
  // left edge moves a row 300 wide by 150 to the right.
  const stage::Vec2 offset = box.size.at(stage::anchor::Center - getAnchorPoint());

  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    Node& sprite = *sprites_[i];
    const Place target{sprite.getPosition() + offset, sprite.getRotation()};
    // An older move that still ran would drag the card away from its new place.
    sprite.stopAllActions();
    // Measuring has already moved the card, so an animated one goes back to its start first.
    put(sprite, seconds > 0 ? starts[i] : target);
    if (seconds > 0) {
      sprite.runAction(
          spawn({moveTo(seconds, target.position), rotateTo(seconds, target.rotation)}));
    }
  }
}

void CardSpriteCollection_MRVK::arrangeCard(CardSprite_MRVK* sprite, CardSprite_MRVK* other) {
  // Erased before the search, so a sprite given as its own `other` ends up last.
  std::erase(sprites_, sprite);
  sprites_.insert(std::ranges::find(sprites_, other), sprite);
  rearrange(0, getDefaultCardComparator(), false);
}

void CardSpriteCollection_MRVK::sort(SortOrder_MRVK order) {
  // Sorts first, so that the leading cards are left in rising order when the others go. The last
  // call must not sort, or it would mix the two groups again.
  rearrange(0);
  // The others are dealt anew, so that they fan out behind the leading cards.
  const CardCollection others = cards_ - findLeadingCards(cards_, order);
  removeCollection(others);
  addCollection(others);
  rearrange(SortSeconds, getDefaultCardComparator(), false);
}

void CardSpriteCollection_MRVK::playWavingAnimation() const {
  const auto hop = [](float by) { return moveBy(0.1f, {0, by})->eased(stage::easing::backIn()); };
  float wait = 0;
  for (CardSprite_MRVK* sprite : sprites_) {
    // The two hops are relative and cancel out. One card takes 0.21 s and the next starts after
    // 0.05 s, so several are up at once.
    sprite->runAction(sequence({delay(wait), hop(WaveHeight), delay(0.01f), hop(-WaveHeight)}));
    wait += WaveStagger;
  }
}

}  // namespace morvantelisk
