/*
 * Compares the generator's output with two kinds of expectation: hand-written lists, and a brute
 * force over the subsets of random hands. The written lists pass through expectLists, which gets
 * its moves from movesOf and compares them as one text, so order and repetitions count. The random
 * test sorts both sides first and asks more of the complete search than of the optimized one: the
 * complete list must equal the brute force, while the optimized one may leave moves out. Instant
 * wins are checked apart, on whole hands.
 */
#include "engine/thirteen/Generator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/support/engine/CardText.hpp"

namespace engine_mrvk::thirteen {
namespace {

using Moves = std::vector<CardCollection>;

// Keeps the moves in the order in which the generator reports them. When there is something on the
// table, an empty collection among them stands for a pass.
Moves movesOf(CardCollection hand, CardCollection table, FindTag auto tag) {
  Moves moves;
  Generator(hand, table).findLegalMoves([&](CardCollection move) { moves.push_back(move); }, tag);
  return moves;
}

struct Case {
  const char* hand;
  const char* table;
  const char* moves;
};

void expectLists(FindTag auto tag, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    std::string list;
    for (const auto move : movesOf(cards(c.hand), cards(c.table), tag)) {
      list += (list.empty() ? "" : ", ") + textOf(move);
    }
    EXPECT_EQ(list, c.moves) << c.hand << " against " << c.table;
  }
}

// In the first case the whole hand is a single run, and leading it is the only move listed. The
// other cases keep singles, sets and runs side by side.
TEST(Generator, PrunesLeads) {
  expectLists(find_optimized_tag(),
              {{"7s 8h 9d 10c", "", "7s 8h 9d 10c"},
               {"3sc 5sd 7sh 9cd Jch Kdh", "",
                "3s, 3sc, 5s, 5d, 5sd, 7s, 7h, 7sh, 9c, 9cd, Jc, Jh, Jch, Kd, Kdh"},
               {"3scd 5sch 7sdh 9cdh", "",
                "3s, 3sc, 3scd, 5c, 5sc, 5h, 5sch, 7s, 7d, 7sd, 7sdh, 9c, 9cd, 9cdh"},
               {"Kd Ah 2scdh", "", "Kd, Ah, 2s, 2sc, 2scd, 2scdh"},
               // Inner ranks give their lowest suit, the bottom rank its highest.
               {"3s 4sh 5d 6c", "", "3s, 4s, 4h, 4sh, 5d, 6c, 4h 5d 6c, 3s 4s 5d 6c, 3s 4s 5d"},
               // The five of hearts lies directly below the six of spades, so it starts no chain.
               {"3s 4s 5h 6s Ks", "", "3s, 4s, 5h, 6s, Ks, 4s 5h 6s, 3s 4s 5h 6s"},
               {"3sc 4sc 5sc Ks", "", "3s, 3sc, 4s, 4sc, 5s, 5sc, Ks, 3c 4s 5c, 3sc 4sc 5sc"}});
}

// Singles that answer are thinned from the top down. Against 5s, 9scd keeps 9d, drops its
// neighbour 9c and keeps 9s; with 9h 10s the ten stays and the nine directly below it goes. A pair
// is decided by its higher suit, so 7cd cannot answer 7sh and only the pass remains.
TEST(Generator, PrunesAnswers) {
  expectLists(find_optimized_tag(),
              {{"4h 9scd", "5s", "-, 9d, 9s"},
               {"9h 10s", "5s", "-, 10s"},
               {"7scdh 2s", "Ah", "-, 2s"},
               {"3sc 4scd 5scd 9scdh 2h", "2s", "-, 2h, 9scdh, 3sc 4cd 5cd, 3sc 4cd 5sc"},
               {"4sc 7ch 9cdh 2sh", "7sd", "-, 7ch, 9cd, 2sh"},
               {"7cd", "7sh", "-"},
               {"3sc 4sc 5sc 6sc Kscdh", "2sc", "-, Kscdh, 3sc 4sc 5sc 6sc"},
               {"3scd 8sdh 9scdh", "5scd", "-, 8sdh, 9cdh"},
               {"3sc 4sc 5sc 6sc 2scdh", "Kscdh", "-, 2scdh, 3sc 4sc 5sc 6sc"},
               {"3scdh", "Kscdh", "-"},
               {"4s 5sh 6sdh 7s 2s", "4c 5c 6c", "-, 5h 6s 7s, 4s 5s 6h, 4s 5s 6d"},
               {"3scdh 7sc 8sc 9sc 10sc", "6dh 7dh 8dh",
                "-, 8sc 9sc 10sc, 7sc 8sc 9sc 10sc, 7sc 8sc 9sc, 3scdh"},
               {"3sc 4sc 5sc 6sc", "9sc 10sc Jsc", "-"}});
}

// Nothing is pruned under this tag: four nines give all 15 nonempty subsets. Runs come by their
// top card from the highest down, and for each top card the shortest run first. Against 2h, the
// pair of threes can be picked from 3scd in three ways, which gives three runs of pairs.
TEST(Generator, ListsEveryChoiceOfSuitsInOrder) {
  expectLists(
      find_all_tag(),
      {{"9scdh", "", "9s, 9c, 9d, 9h, 9sc, 9sd, 9sh, 9cd, 9ch, 9dh, 9cdh, 9sdh, 9sch, 9scd, 9scdh"},
       {"3s 4sh 5d 6c", "",
        "3s, 4s, 4h, 5d, 6c, 4sh, 4h 5d 6c, 3s 4h 5d 6c, 4s 5d 6c, 3s 4s 5d 6c, "
        "3s 4h 5d, 3s 4s 5d"},
       {"3scd 4sc 5sc", "2h", "-, 3cd 4sc 5sc, 3sd 4sc 5sc, 3sc 4sc 5sc"}});
}

TEST(Generator, SpacesSinglesFromTheLowestUp) {
  CardCollection singles;
  // Counting up from 3s, 3c is the direct neighbour of a card already kept and is dropped, while
  // 3d is kept again. In the same way 6s falls out because it follows 5h directly.
  Generator(cards("3scd 4s 5h 6s 2h"))
      .findSingles([&](CardCollection single) { singles |= single; }, find_optimized_tag());
  EXPECT_EQ(singles, cards("3sd 4s 5h 2h"));
}

// Drawn from a few neighbouring ranks and the twos, so that runs and bombs are common.
CardCollection drawHand(std::mt19937& random, unsigned lowestRank, unsigned ranks,
                        CardCollection taken) {
  CardCollection hand;
  // A card that is already held, or that is in taken, adds nothing, so the loop draws until the
  // hand is full. It can end only if enough cards are free: the caller's minimum of six ranks and
  // the twos makes 28 cards, just enough for two separate hands of 13.
  while (hand.size() < HandSize) {
    const unsigned step = random() % (ranks + 1);
    hand |= Card(step == ranks ? Rank::Two : lowestRank + step, random() % 4) - taken;
  }
  return hand;
}

Moves combinationsIn(CardCollection hand) {
  Moves found;
  // Subtracting one and masking steps down through the submasks, each once: 101 gives 101, 100,
  // 001 and then stops at zero. The empty subset is therefore not tested, and callers add the pass
  // or the empty table themselves.
  for (auto subset = hand.getMask(); subset != 0; subset = (subset - 1) & hand.getMask()) {
    if (Checker::isCombination(CardCollection(subset))) found.emplace_back(subset);
  }
  return found;
}

TEST(Generator, AgreesWithABruteForceOverAllSubsets) {
  std::mt19937 random(7);
  for (int round = 0; round < 400; ++round) {
    const unsigned ranks = 6 + random() % 7;
    // Keeps lowestRank + ranks at or below the rank of the twos, so the neighbouring ranks end at
    // the ace at the latest and the twos are drawn only through their own step.
    const unsigned lowestRank = random() % (Rank::Two - ranks + 1);
    const CardCollection hand = drawHand(random, lowestRank, ranks, {});
    CardCollection found;
    // Nobody gets to play these, which win on the spot.
    if (Generator(hand).findFiveSequentialPairs(found) || hand.contains(Twos)) continue;

    const Moves combinations = combinationsIn(hand);
    // The hand is passed as taken, so no table can hold a card that the answering hand holds too.
    // The empty table added next covers leading.
    Moves tables = combinationsIn(drawHand(random, lowestRank, ranks, hand));
    tables.emplace_back();
    for (const CardCollection table : tables) {
      // Starts with one empty move, the pass, unless the table is empty: a leader may not pass.
      Moves expected(table.empty() ? 0 : 1);
      std::ranges::copy_if(combinations, std::back_inserter(expected), [&](CardCollection move) {
        // A lower run of four pairs beats three pairs, but is never suggested.
        if (table.size() == ThreePairs && move.size() == FourPairs && move < table) return false;
        return table.empty() || Checker::isGreaterThan(move, table);
      });
      Moves complete = movesOf(hand, table, find_all_tag());
      Moves pruned = movesOf(hand, table, find_optimized_tag());
      // Sorting removes the order of generation from the comparison, and std::ranges::includes
      // needs both ranges sorted.
      for (Moves* moves : {&expected, &complete, &pruned}) std::ranges::sort(*moves);

      ASSERT_EQ(complete, expected) << hand << " against " << table;
      ASSERT_TRUE(std::ranges::includes(complete, pruned)) << hand << " against " << table;
      // The empty move sorts first, so an empty last element means that passing is the only
      // choice. Pruning may drop moves, but it must not leave a bare pass where a real answer
      // exists.
      ASSERT_EQ(pruned.back().empty(), complete.back().empty()) << hand << " against " << table;
    }
  }
}

// Where several wins fit, the expected kind shows which goes first: 3scdh 9scdh with 2scdh counts
// as TwoFoaks. Four twos do not serve as one of the two, since 2scdh with 9scdh is FourTwos.
// Twelve cards of one colour are enough for SameColors, and eleven are not.
TEST(Generator, FindsInstantWinsInTheirOrderOfPrecedence) {
  using enum InstantWin;
  const struct {
    const char* winning;
    const char* rest;
    InstantWin kind;
    // Set for the kinds that are found only when firstMatch is true; otherwise the same hand must
    // yield None.
    bool firstMatchOnly = false;
  } cases[] = {
      {"3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As", "Ah", Dragon},
      {"3sc 4sc 5sc 6sc 7sc 8sc", "Kh", SixSequentialPairs},
      {"3sc 4sc 5sc 6sc 7sc 2sc", "2h", SixPairs},
      {"4sc 5sc 6sc 7sc 8sc", "3h Kh 2h", FiveSequentialPairs},
      {"3scd 5scd 7scd 2scd", "3h", FourTriples},
      {"3scdh 9scdh", "5s 2scdh", TwoFoaks},
      {"2scdh", "9scdh 3s 5d 7h Js Kd", FourTwos},
      {"3dh 4d 5dh 7dh 9d Jh Kdh 2d", "6s", SameColors},
      {"3sc 4s 5sc 7sc 9s Jc Ksc 2sc", "", SameColors},
      {"3scdh", "4sc 5sc 7h 9h Jh Kd 2s", FourThrees, true},
      {"3sd 4sc 5dh", "3h 4h 7s 9h Jc Kd 2s", ThreeSequentialPairs, true},
      {"", "3cd 4sc 5dh 7s 8s 9h Jc Kd Ad 2s", None},
      {"", "4scdh 6sc 8dh 10sc Qdh As", None},
      {"", "3dh 4d 5dh 7dh 9d Jh Kdh 6s 8s", None},
      {"", "4s 5d 6s 7d 8s 9d 10s Jd Qs Kd As 2dh", None},
      {"", "Jsc Qsh Ksd Adh 2sh 3c 5h 7s", None},
      {"", "", None},
  };
  for (const auto& c : cases) {
    for (const bool firstMatch : {true, false}) {
      const bool counts = firstMatch || !c.firstMatchOnly;
      const Generator generator(cards(c.winning) | cards(c.rest));
      // Starts out filled, so that the last check also proves that a hand without a win empties
      // it.
      CardCollection found = Twos;
      EXPECT_EQ(generator.findInstantWinCombination(found, firstMatch), counts ? c.kind : None)
          << c.winning << " + " << c.rest;
      EXPECT_EQ(found, cards(counts ? c.winning : ""));
    }
  }
}

}  // namespace
}  // namespace engine_mrvk::thirteen
