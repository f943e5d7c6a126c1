#pragma once

#include "engine/core/CardPlayerProtocol.hpp"
#include "engine/thirteen/Cards.hpp"

namespace engine_mrvk::thirteen {

namespace xform {

// Asks a seat where it draws `card`.
struct CardPosition final : core::TransformationArgumentProtocol {
  explicit CardPosition(Card asked) : card(asked) {}

  Card card;
};

}  // namespace xform

// The base of the game table's seats.
class CardPlayerProtocol : public core::CardPlayerProtocol<Card> {
public:
  // Throws `std::runtime_error` for anything but a `CardPosition`.
  core::Transformation getTransformation(
      const core::TransformationArgumentProtocol& argument) const override;
};

using CardDeckProtocol = core::CardDeckProtocol<Card>;

}  // namespace engine_mrvk::thirteen
