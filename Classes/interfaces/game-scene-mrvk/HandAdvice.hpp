#pragma once

#include <vector>

#include "Classes/adapter/mrvk/Thirteen.hpp"
#include "engine/thirteen/Action.hpp"

// What the table points out in a hand. A special combination is a four of a kind, or three pairs or
// more in a row.
namespace morvantelisk {

enum class SortOrder_MRVK { Plain = 0, SequenceFirst = 1, PairsFirst = 2 };

// The cards that `order` puts in front: the special combinations, and of the rest either the
// longest sequence or the pairs.
CardCollection findLeadingCards(CardCollection hand, SortOrder_MRVK order);

// Every card that is part of a special combination.
CardCollection findSpecialCards(CardCollection hand);

// Whether a special combination of the hand answers `table`.
bool canChop(CardCollection hand, CardCollection table);

// The first of `moves` that chops `table`, or that holds all of `selection`; no cards if none does.
CardCollection findChop(const std::vector<thirteen::Action>& moves, CardCollection table);
CardCollection findMoveWith(const std::vector<thirteen::Action>& moves, CardCollection selection);

}  // namespace morvantelisk
