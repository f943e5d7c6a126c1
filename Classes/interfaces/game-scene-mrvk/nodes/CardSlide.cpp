/*
 * Turns the points of one touch into the card that is newly under the finger, by comparing each
 * hit with the last one, kept in `touched_`.
 */
#include "Classes/interfaces/game-scene-mrvk/nodes/CardSlide.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Classes/interfaces/game-scene-mrvk/nodes/CardSprite_MRVK.hpp"

namespace morvantelisk {
namespace {

CardSprite_MRVK* cardUnder(const CardSlide::Row& row, stage::Vec2 point) {
  // Searched from the back, so that where two cards overlap the upper one is hit.
  const auto hit = std::find_if(row.rbegin(), row.rend(), [&](const CardSprite_MRVK* sprite) {
    return sprite->containsWorldPoint(point);
  });
  return hit == row.rend() ? nullptr : *hit;
}

}  // namespace

CardSprite_MRVK* CardSlide::begin(const Row& row, const stage::Touch& touch) {
  CardSprite_MRVK* card = cardUnder(row, touch.location);
  touched_ = card;
  return card;
}

CardSprite_MRVK* CardSlide::move(const Row& row, const stage::Touch& touch) {
  constexpr float Still = std::numeric_limits<float>::epsilon();
  const stage::Vec2 delta = touch.getDelta();
  if (std::abs(delta.x) < Still && std::abs(delta.y) < Still) return nullptr;

  CardSprite_MRVK* card = cardUnder(row, touch.location);
  // Leaving the row stores null, so coming back onto the same card reports it again.
  return std::exchange(touched_, card) == card ? nullptr : card;
}

}  // namespace morvantelisk
