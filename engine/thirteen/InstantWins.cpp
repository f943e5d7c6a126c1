/*
 * Decides whether a hand wins at once, and with which cards. The tests are tried in table order
 * and the first success names the win. Each writes its candidate cards into `found` before judging
 * them, so a failed test can leave cards behind.
 */
#include "engine/thirteen/Generator.hpp"

namespace engine_mrvk::thirteen {

namespace {

// Most instant wins are made by twelve of the thirteen cards.
constexpr unsigned Twelve = 12;

// The `count` lowest cards of every rank that has as many.
CardCollection lowestOfEachRank(CardCollection cards, unsigned count) {
  CardCollection lowest;
  for (const CardCollection group : (cards & cards.getRanksWith(count)).byRank()) {
    lowest |= group.takeLowest(count);
  }
  // Holds exactly `count` cards for each rank that qualifies, so callers can judge by size: six
  // ranks with pairs make twelve.
  return lowest;
}

bool findSequentialPairs(const Generator& generator, unsigned pairs, CardCollection& found) {
  // Cleared first because the search may report nothing, and cards left by an earlier test would
  // then pass as a run.
  found = {};
  generator.findDoubleSequences([&](CardCollection run) { found = run; }, find_optimized_tag(),
                                Generator::exactly(2 * pairs));
  return !found.empty();
}

struct InstantWinTest {
  InstantWin kind;
  bool (Generator::*find)(CardCollection&) const;
  bool firstMatchOnly = false;
};

// A hand may pass several; the first names it.
constexpr InstantWinTest Tests[] = {
    {InstantWin::Dragon, &Generator::findDragonHead},
    {InstantWin::SixSequentialPairs, &Generator::findSixSequentialPairs},
    {InstantWin::SixPairs, &Generator::findSixPairs},
    {InstantWin::FiveSequentialPairs, &Generator::findFiveSequentialPairs},
    {InstantWin::FourTriples, &Generator::findFourTriples},
    {InstantWin::TwoFoaks, &Generator::findTwoFoaks},
    {InstantWin::FourTwos, &Generator::findFourTwos},
    {InstantWin::SameColors, &Generator::findSameColors},
    {InstantWin::FourThrees, &Generator::findFourThrees, true},
    {InstantWin::ThreeSequentialPairs, &Generator::findThreeSequentialPairs, true},
};

}  // namespace

InstantWin Generator::findInstantWinCombination(CardCollection& found, bool firstMatch) const {
  // Pairs from 3-3 to 8-8 also pass as six pairs, so the sequential kind has to be tried first.
  for (const InstantWinTest& test : Tests) {
    if ((firstMatch || !test.firstMatchOnly) && (this->*test.find)(found)) return test.kind;
  }
  found = {};
  return InstantWin::None;
}

bool Generator::findDragonHead(CardCollection& found) const {
  found = lowestOfEachRank(hand_ - Twos, 1);
  // Without the twos twelve ranks remain, so twelve cards mean that none is missing.
  return found.size() == Twelve;
}

bool Generator::findSixSequentialPairs(CardCollection& found) const {
  return findSequentialPairs(*this, 6, found);
}

bool Generator::findSixPairs(CardCollection& found) const {
  found = lowestOfEachRank(hand_, 2);
  return found.size() == Twelve && groupsOf(4).empty();
}

bool Generator::findFiveSequentialPairs(CardCollection& found) const {
  return findSequentialPairs(*this, 5, found);
}

bool Generator::findFourTriples(CardCollection& found) const {
  found = lowestOfEachRank(hand_, 3).takeLowest(Twelve);
  return found.size() == Twelve;
}

bool Generator::findTwoFoaks(CardCollection& found) const {
  constexpr unsigned TwoFours = 8;
  // Thirteen cards can hold three such fours; of threes, sevens and kings, the threes and sevens
  // are kept.
  found = (groupsOf(4) - Twos).takeLowest(TwoFours);
  return found.size() == TwoFours;
}

bool Generator::findFourTwos(CardCollection& found) const {
  found = Twos;
  return hand_.contains(found);
}

bool Generator::findSameColors(CardCollection& found) const {
  found = hand_ & BlackCards;
  // Twelve are enough, so one card may be of the other colour; eleven black and two red fail both
  // ways.
  if (found.size() < Twelve) found = hand_ - BlackCards;
  return found.size() >= Twelve;
}

bool Generator::findFourThrees(CardCollection& found) const {
  found = Threes;
  return hand_.contains(found);
}

bool Generator::findThreeSequentialPairs(CardCollection& found) const {
  // Leaves threes, fours and fives. The lowest two threes include the three of spades whenever the
  // hand has it.
  found = lowestOfEachRank(hand_.below(Card(Rank::Six, Suit::Spade)), 2);
  return found.size() == ThreePairs && found.contains(ThreeOfSpades);
}

}  // namespace engine_mrvk::thirteen
