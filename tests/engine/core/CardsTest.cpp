/*
 * Pins down how cards, card sets and card lists are printed, ordered, counted and saved. A card's
 * id is four times its rank, counted from the threes, plus its suit in the order ♠ ♣ ♦ ♥: Card(34)
 * is 4 * 8 + 2, the J♦. Lists come out lowest id first, and a saved card is the bit with its id.
 */
#include <gmock/gmock.h>

#include "engine/core/SaveMap.hpp"
#include "engine/thirteen/Action.hpp"
#include "tests/support/engine/CardText.hpp"

namespace engine_mrvk::thirteen {
namespace {

TEST(Cards, AreDescribedFromTheLowestUp) {
  EXPECT_EQ(
      getDescription(CardCollection{Card(51), Card(0), Card(44), Card(31), Card(5), Card(34)}),
      "3♠ 4♣ 10♥ J♦ A♠ 2♥");
  EXPECT_EQ(getDescription(CardCollection()), "empty");
  EXPECT_EQ(testing::PrintToString(Action(ThreeOfSpades)), "PLAY: 3♠");
  EXPECT_EQ(testing::PrintToString(Action::createPassAction()), "PASS");
  // Ranks run from 0 to 12, so 13 is the first one out of range.
  EXPECT_THROW(getDescription(CardRank(13)), std::out_of_range);
}

TEST(Cards, SetsIndexAndCompareByHeight) {
  EXPECT_EQ(cards("4s 7d Kc")[0], Card(4));
  EXPECT_EQ(cards("4s 7d Kc")[2], Card(41));
  EXPECT_GT(cards("9sh"), cards("9cd"));
  // A rank with three or more cards comes back whole: 5♥ is in the result though the set lacks it.
  EXPECT_EQ(cards("3s 4sh 5scd 2scdh").getRanksWith(3), cards("5scdh 2scdh"));
}

// Counted rank by rank, so each rank's digit and the deck's edges are where a carry would go
// astray.
TEST(Cards, ASetCountsItsCards) {
  EXPECT_EQ(CardCollection().size(), 0u);
  EXPECT_EQ(CardCollection::deck().size(), DeckSize);
  EXPECT_EQ(cards("2h").size(), 1u);
  EXPECT_EQ(cards("3s 4sh 5scd 6scdh 2scdh").size(), 14u);
  for (unsigned rank = 0; rank < core::RankCount; ++rank) {
    EXPECT_EQ(CardCollection::ofRank(rank).size(), core::SuitCount);
    EXPECT_EQ((CardCollection::deck() - CardCollection::ofRank(rank, 0b0101)).size(), DeckSize - 2);
  }
}

TEST(Cards, AListStaysWithinItsSizeAndCapacity) {
  const auto list = getCards(cards("Kc 4s 7d"));
  EXPECT_THAT(list, testing::ElementsAre(Card(4), Card(18), Card(41)));
  EXPECT_THROW(list[3], std::out_of_range);
  EXPECT_EQ(getCards<52>(CardCollection::deck()).size(), 52u);
  EXPECT_THROW(getCards<13>(CardCollection::deck().takeLowest(14)), std::out_of_range);
}

TEST(Cards, OneCardIsSavedAsItsMask) {
  SaveMap map{{"several", "24"}};
  save(map, "one", Card(40));
  // 2 to the power of 40.
  EXPECT_EQ(map["one"], "1099511627776");
  Card card;
  // 24 is 16 + 8, the bits of cards 4 and 3, and the lower one is loaded.
  EXPECT_TRUE(load(map, "several", card));
  EXPECT_EQ(card, Card(3));
}

}  // namespace
}  // namespace engine_mrvk::thirteen
