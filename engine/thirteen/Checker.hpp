#pragma once

#include "engine/thirteen/Cards.hpp"

namespace engine_mrvk::thirteen {

// The kinds of one rank are numbered by their size.
enum class Combination { None, Single, Pair, Triple, FourOfAKind, Sequence, DoubleSequence };

// Which sets of cards may be played, and what beats what. Each test also takes a `CardList`.
class Checker {
public:
  static constexpr Combination classify(CardCollection cards) {
    if (cards.empty()) return Combination::None;
    if (cards.dropLowest().empty()) return Combination::Single;
    if (cards == cards.getLowestGroup()) return static_cast<Combination>(cards.size());

    const CardCollection ranks = cards.getRanksWith(1);
    const bool gapless = ranks - ranks.raised() == ranks.getLowestGroup();
    if (!gapless || cards.intersects(Twos) || getRunTops(ranks, ShortestSequence).empty()) {
      return Combination::None;
    }
    const CardCollection paired = cards.getRanksWith(2);
    if (paired.empty()) return Combination::Sequence;
    return paired - cards.getRanksWith(3) == ranks ? Combination::DoubleSequence
                                                   : Combination::None;
  }

  static constexpr bool isSingle(CardCollection c) { return is(c, Combination::Single); }
  static constexpr bool isPair(CardCollection c) { return is(c, Combination::Pair); }
  static constexpr bool isTriple(CardCollection c) { return is(c, Combination::Triple); }
  static constexpr bool isFourOfAKind(CardCollection c) { return is(c, Combination::FourOfAKind); }
  static constexpr bool isSequence(CardCollection c) { return is(c, Combination::Sequence); }
  static constexpr bool isDoubleSequence(CardCollection c) {
    return is(c, Combination::DoubleSequence);
  }
  static constexpr bool isCombination(CardCollection c) { return !is(c, Combination::None); }

  // A four of a kind or a double sequence.
  static constexpr bool isBomb(CardCollection cards) {
    return !cards.dropLowest(3).empty() && (isFourOfAKind(cards) || isDoubleSequence(cards));
  }
  // What a bomb chops: one two or a pair of them, but not three.
  static constexpr bool isTwos(CardCollection cards) {
    return !cards.empty() && Twos.contains(cards) && cards.dropLowest(2).empty();
  }

  // Whether `candidate` beats `table`: the same kind and size with a higher top card, or a chop.
  // False if either is empty.
  static bool isLessThan(CardCollection table, CardCollection candidate);
  static bool isGreaterThan(CardCollection a, CardCollection b) { return isLessThan(b, a); }

private:
  static constexpr bool is(CardCollection cards, Combination kind) {
    return classify(cards) == kind;
  }
};

}  // namespace engine_mrvk::thirteen
