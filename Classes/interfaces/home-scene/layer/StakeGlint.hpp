#pragma once

namespace stage {
class Node;
}

// The glint on the chosen stake: three bands of light that slide down its button once a second.
namespace morvantelisk {

void addIndicatorEffect(stage::Node& button);
// Does nothing to a button that has none.
void removeIndicatorEffect(stage::Node& button);

}  // namespace morvantelisk
