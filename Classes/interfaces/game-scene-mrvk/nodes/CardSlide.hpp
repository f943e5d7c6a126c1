#pragma once

#include <vector>

#include "platform/stage/input/Events.hpp"

namespace morvantelisk {

class CardSprite_MRVK;

// One touch over a row of cards, the last of which lies on top. Each call answers with the card
// that the finger has just come onto, or null.
class CardSlide {
public:
  using Row = std::vector<CardSprite_MRVK*>;

  CardSprite_MRVK* begin(const Row& row, const stage::Touch& touch);
  CardSprite_MRVK* move(const Row& row, const stage::Touch& touch);

private:
  const CardSprite_MRVK* touched_ = nullptr;  // only compared: it may have left the row
};

}  // namespace morvantelisk
