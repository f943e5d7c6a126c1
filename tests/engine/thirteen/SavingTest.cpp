/*
 * Pins down the saved form of a game: its keys, its number texts, and what loading accepts or
 * refuses. Most tests start from midRound, a small valid save in which single entries are replaced
 * or erased before it is loaded. Odd texts are read as numbers where possible, whereas a missing
 * key or a position that contradicts itself makes load return false.
 */
#include <gmock/gmock.h>

#include "engine/core/SaveMap.hpp"
#include "tests/engine/thirteen/Moves.hpp"

namespace engine_mrvk::thirteen {
namespace {

// The largest 32-bit unsigned number, 2^32 - 1, which is how an index is written when it names no
// seat.
const std::string Nobody = "4294967295";

std::string mask(const char* text) { return std::to_string(cards(text).getMask()); }

// Seat 0 has led a two, seat 1 has passed, and seat 2 is to move.
SaveMap midRound(SaveMap changes = {}) {
  State state(PointMode::CountCard, hands("3s 2s", "4s 2h", "5s", "6s"), 0);
  makeMoves(state, {"2s", ""});
  // merge leaves keys that are already present alone, so the caller's values win over the saved
  // ones. Merging the other way round would discard the changes.
  changes.merge(state.save());
  return changes;
}

TEST(Saving, WritesDecimalTextsUnderFixedKeys) {
  const SaveMap map = midRound();
  // Nine keys describe the table and seven describe each of the four seats: 9 + 4 * 7 = 37.
  EXPECT_EQ(map.size(), 37u);
  // Collections are written as masks with one bit per card, four bits to a rank. The two of spades
  // is bit 12 * 4 = 48, hence 281474976710656. Seat 1 holds 2h and 4s, bits 51 and 4, hence
  // 2251799813685248 + 16. The last collection is 0 because the last move was a pass.
  EXPECT_THAT(map, testing::IsSupersetOf(SaveMap{{"last_player_index", "1"},
                                                 {"next_player_index", "2"},
                                                 {"winning_player_index", "0"},
                                                 {"beaten_player_index", Nobody},
                                                 {"accumulated_points", "0"},
                                                 {"last_collection", "0"},
                                                 {"winning_collection", "281474976710656"},
                                                 {"required_collection", "0"},
                                                 {"point_mode", "2"},
                                                 {"player_1_passed", "1"},
                                                 {"player_1_passed_bomb", "0"},
                                                 {"player_1_should_compensate", "1"},
                                                 {"player_1_ranking", "0"},
                                                 {"player_1_instant_win", "0"},
                                                 {"player_1_points", "0"},
                                                 {"player_1_collection", "2251799813685264"}}));
}

TEST(Saving, TheBlankStateLoads) {
  // The mode and the deal differ from the blank state, so equality afterwards shows that loading
  // replaced them.
  State state(PointMode::Casino, quietDeal(), 2);
  EXPECT_TRUE(state.load(State().save()));
  EXPECT_EQ(state, State());
}

// Reading stops at the first character that does not fit: \" -12abc\" gives -12, and a text
// without digits gives 0. For flags any number but zero means true, so \"2\" sets one and \"yes\"
// clears the one that midRound had set. Unknown keys are ignored.
TEST(Saving, NumbersAreReadLeniently) {
  State state;
  ASSERT_TRUE(state.load(midRound({{"player_0_points", " -12abc"},
                                   {"player_1_points", "abc"},
                                   {"player_2_points", ""},
                                   {"player_3_passed", "2"},
                                   {"player_1_passed", "yes"},
                                   {"unknown", "1"}})));
  EXPECT_EQ(pointsOf(state), (TotalPoints{-12, 0, 0, 0}));
  EXPECT_TRUE(state.isPassed(3));
  EXPECT_FALSE(state.isPassed(1));
}

TEST(Saving, EveryKeyIsNeeded) {
  for (const auto& [key, value] : midRound()) {
    SaveMap map = midRound();
    map.erase(key);
    EXPECT_FALSE(State().load(map)) << key;
  }
}

TEST(Saving, AGameThatCouldNotBePlayedOnIsRefused) {
  // Each entry spoils a valid save. 4503599627370496 is 2^52, the first bit past the 52 cards. The
  // hand of sevens, eights, nines and two tens has 14 cards, and \"3s 6s\" gives seat 0 a six that
  // seat 3 already holds. A winning collection and a winning seat must be present together, so
  // clearing either one is refused.
  const SaveMap cases[] = {
      {{"point_mode", "3"}},
      {{"next_player_index", Nobody}},
      {{"last_player_index", "4"}},
      {{"winning_player_index", "4"}},
      {{"beaten_player_index", "4"}},
      {{"player_0_ranking", "10"}},
      {{"player_0_instant_win", "-1"}},
      {{"player_0_instant_win", "11"}},
      {{"player_0_points", "99999999999999999999"}},
      {{"accumulated_points", "9223372036854775807"}},
      {{"player_0_collection", "4503599627370497"}},
      {{"last_collection", "4503599627370496"}},
      {{"player_0_collection", mask("7scdh 8scdh 9scdh 10sc")}},
      {{"player_0_collection", mask("3s 6s")}},
      {{"player_3_collection", "0"}},
      {{"winning_collection", mask("7s 9s")}},
      {{"winning_collection", "0"}},
      {{"winning_player_index", Nobody}},
      {{"last_player_index", Nobody}},
      {{"player_3_ranking", "4"}},
      {{"player_2_ranking", "4"}, {"player_2_passed", "1"}, {"player_2_passed_bomb", "1"}},
      {{"required_collection", mask("5s")}},
      {{"winning_player_index", Nobody}, {"winning_collection", "0"}, {"player_2_passed", "1"}},
      {{"required_collection", "1"}},
  };
  for (const SaveMap& damage : cases) {
    EXPECT_FALSE(State().load(midRound(damage))) << testing::PrintToString(damage);
  }
}

// The hand editor may give the three of spades away from the seat that was to open with it; the
// moves then ask for it no more, and neither does loading.
TEST(Saving, AnOpeningWhoseSeatLostTheThreeOfSpadesLoadsAndIsPlayedWithoutIt) {
  SaveMap map = State(PointMode::CountCard, hands("4s 5s", "3s 6s", "7s", "8s"), 0).save();
  // Seat 0 is to open, but seat 1 holds the three of spades, so this requirement names a card that
  // the opener cannot play.
  map["required_collection"] = mask("3s");
  State state;
  ASSERT_TRUE(state.load(map));
  EXPECT_TRUE(state.isLegalPlay(cards("4s")));
  EXPECT_FALSE(state.getLegalMoves(0).empty());
}

}  // namespace
}  // namespace engine_mrvk::thirteen
