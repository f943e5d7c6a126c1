#include "Classes/interfaces/game-scene-mrvk/nodes/PlaySounds.hpp"

#include "engine/thirteen/Checker.hpp"

namespace morvantelisk {

PlayImpact getPlayImpact(CardCollection played, CardCollection beaten) {
  using enum SoundEffect;
  using thirteen::Checker;
  using thirteen::Rank;

  if (Checker::isTwos(played)) return {{played.size() == 1 ? SingleTwo : PairOfTwos}, true};
  if (Checker::isFourOfAKind(played)) return {{FourOfAKind}, true};

  const unsigned top = played.getHighest().getRank();
  const bool sequence = Checker::isSequence(played);
  const bool strong =
      Checker::isTriple(played) || played.size() >= 5 || (sequence && top >= Rank::Queen);
  const std::vector plain{Draw, DrawQuickly};

  if (!beaten.empty()) {
    return {strong ? std::vector{BeatThis, NotSoFast, GiveUp, ThinkYouAreTough, TakeThat} : plain,
            strong};
  }
  if ((sequence && played.size() >= 7) || (Checker::isPair(played) && top >= Rank::King)) {
    return {plain, true};
  }
  return {strong ? std::vector{GiveUp} : plain, strong};
}

}  // namespace morvantelisk
