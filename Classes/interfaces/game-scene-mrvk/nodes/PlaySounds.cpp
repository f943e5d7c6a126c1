#include "Classes/interfaces/game-scene-mrvk/nodes/PlaySounds.hpp"

#include <cstddef>

#include "engine/thirteen/Checker.hpp"

namespace morvantelisk {
namespace {

// A play of at least this many cards is strong.
constexpr std::size_t StrongPlaySize = 5;
// A lead of a run this long shakes the table, to a plain sound.
constexpr std::size_t LongRunSize = 7;

}  // namespace

PlayImpact getPlayImpact(CardCollection played, CardCollection beaten) {
  using enum SoundEffect;
  using thirteen::Checker;
  using thirteen::Rank;

  if (Checker::isTwos(played)) return {{played.size() == 1 ? SingleTwo : PairOfTwos}, true};
  if (Checker::isFourOfAKind(played)) return {{FourOfAKind}, true};

  const unsigned top = played.getHighest().getRank();
  const bool sequence = Checker::isSequence(played);
  const bool strong = Checker::isTriple(played) || played.size() >= StrongPlaySize ||
                      (sequence && top >= Rank::Queen);
  const std::vector plain{Draw, DrawQuickly};

  if (!beaten.empty()) {
    return {strong ? std::vector{BeatThis, NotSoFast, GiveUp, ThinkYouAreTough, TakeThat} : plain,
            strong};
  }
  if ((sequence && played.size() >= LongRunSize) ||
      (Checker::isPair(played) && top >= Rank::King)) {
    return {plain, true};
  }
  return {strong ? std::vector{GiveUp} : plain, strong};
}

}  // namespace morvantelisk
