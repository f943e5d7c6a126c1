#pragma once

#include <vector>

#include "engine/thirteen/Cards.hpp"

// The good hands that the user is now and then dealt. Both tables lean towards high cards, and are
// the same in every run.
namespace engine_mrvk::thirteen {

// 2400 different hands, nearly all with a run of five ranks or more.
const std::vector<CardCollection>& getLongRunHands();

// 1300 different hands, four in five with three consecutive pairs or more.
const std::vector<CardCollection>& getPairRunHands();

// Gives seat 0 the `preset` hand. Whoever loses a card to it gets one that seat 0 no longer needs.
void plantHand(Hands& hands, CardCollection preset);

}  // namespace engine_mrvk::thirteen
