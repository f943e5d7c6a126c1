#pragma once

#include <string>
#include <string_view>

#include "engine/core/Description.hpp"
#include "engine/thirteen/Cards.hpp"

namespace engine_mrvk::thirteen {

// Cards from words of a rank and its suits: "3s 10dh Ac" is 3♠ 10♦ 10♥ A♣.
CardCollection cards(std::string_view text);
// The reverse; "-" for no cards.
std::string textOf(CardCollection cards);

Hands hands(std::string_view seat0, std::string_view seat1, std::string_view seat2,
            std::string_view seat3);

// A full deal without an instant win, a bomb or a run of pairs, in which seat 0 has the three of
// spades and each seat has one two: seat 0 the spade, and so on.
Hands quietDeal();

}  // namespace engine_mrvk::thirteen
