#include "engine/thirteen/Fragmentor.hpp"

#include "engine/thirteen/Generator.hpp"

namespace engine_mrvk::thirteen {

std::vector<CardCollection> detail::findFragments(CardCollection hand) {
  std::vector<CardCollection> fragments;
  const auto take = [&](CardCollection cards) {
    fragments.push_back(cards);
    hand -= cards;
  };

  for (const Card two : hand& Twos) take(two);
  Generator(hand).findFoaks(take);
  // The runs of one search may overlap, so only its first is taken before searching again.
  for (const unsigned length : {FourPairs, ThreePairs}) {
    for (CardCollection searched; searched != hand;) {
      searched = hand;
      Generator(searched).findDoubleSequences(
          [&](CardCollection run) {
            if (hand == searched) take(run);
          },
          find_optimized_tag(), Generator::exactly(length));
    }
  }
  return fragments;
}

}  // namespace engine_mrvk::thirteen
