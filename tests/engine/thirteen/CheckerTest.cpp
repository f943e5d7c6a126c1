/*
 * Checks the rules of the game as pure functions over card sets: which combination a set forms,
 * and which combination beats which. Both are table-driven. The second test compares every play
 * with every other, itself included, so a changed rule shows up as a changed letter in one long
 * string.
 */
#include "engine/thirteen/Checker.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine/CardText.hpp"

namespace engine_mrvk::thirteen {
namespace {

TEST(Checker, NamesEachCombination) {
  using enum Combination;
  const std::pair<const char*, Combination> cases[] = {
      {"", None},
      {"2h", Single},
      {"9sh", Pair},
      {"2scd", Triple},
      {"3scdh", FourOfAKind},
      {"Qs Kh Ad", Sequence},
      {"3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks Ah", Sequence},
      {"3sc 4dh 5sh", DoubleSequence},
      {"3h 4s", None},
      {"3sc 4sc", None},
      {"Ks As 2s", None},
      {"As 2s 3s", None},
      {"3s 4s 5s 7s", None},
      {"3s 4sc 5s", None},
      {"3sc 4sc 5sc 6s", None},
      {"3scd 4sc 5s", None},
      {"3sc 4scdh 5sc", None},
      {"Ksc Asc 2sc", None},
  };
  // Runs need at least three ranks in a row, stop at the ace and may mix suits. Double runs need
  // exactly two cards in each rank: 3scd 4sc 5s has the six cards of three pairs, but spread 3, 2,
  // 1.
  for (const auto& [text, kind] : cases) EXPECT_EQ(Checker::classify(cards(text)), kind) << text;

  EXPECT_TRUE(Checker::isSequence(getCards(cards("3s 4s 5s"))));
  EXPECT_TRUE(Checker::isTwos(cards("2sh")));
  // Three twos do not count as twos here, and in the next test nothing beats them (h).
  EXPECT_FALSE(Checker::isTwos(cards("2sch")) || Checker::isTwos(cards("As 2s")));
}

TEST(Checker, KnowsAllThatBeatsEachTable) {
  const std::pair<char, const char*> plays[] = {
      {'a', "As"},
      {'b', "2s"},
      {'c', "2h"},
      {'d', "Acd"},
      {'e', "Ash"},
      {'f', "2cd"},
      {'g', "Ascd"},
      {'h', "2scd"},
      {'i', "3h 4h 5s"},
      {'j', "3s 4s 5h"},
      {'k', "6s 7s 8s 9s"},
      {'l', "9s 10s Js Qs Ks As"},
      {'m', "6sc 7sc 8sc"},
      {'n', "7dh 8dh 9dh"},
      {'o', "3scdh"},
      {'p', "Kscdh"},
      {'q', "3sc 4sc 5sc 6sc"},
      {'r', "4dh 5dh 6dh 7dh"},
      {'s', "9sc 10sc Jsc Qsc Ksc"},
      {'t', ""},
      {'u', "Kh Ah"},
  };
  std::string beatenBy;
  for (const auto& [name, table] : plays) {
    beatenBy += {name, ':'};
    for (const auto& [candidateName, candidate] : plays) {
      if (Checker::isGreaterThan(cards(candidate), cards(table))) beatenBy += candidateName;
    }
    beatenBy += ' ';
  }
  // The letter before a colon is on the table, those after it beat it. Equal kinds need equal
  // length and a higher top card, so j beats i by 5♥ over 5♠. Three pairs in a row (m, n) beat one
  // two but not a pair of them (f). Five pairs (s) beat twos, yet not four of a kind or shorter
  // double runs. An empty table (t) is beaten by nothing.
  EXPECT_EQ(beatenBy,
            "a:bc b:cmnopqrs c:mnopqrs d:ef e:f f:opqrs g:h h: i:j j: k: l: "
            "m:nopqr n:opqr o:pqr p:qr q:r r: s: t: u: ");
}

}  // namespace
}  // namespace engine_mrvk::thirteen
