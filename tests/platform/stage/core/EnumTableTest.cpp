#include "platform/stage/core/EnumTable.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using stage::EnumeratorCount;
using stage::EnumTable;

// The build's own test compiles this file once more with a fifth suit, which the table below lacks,
// and expects the compiler to refuse it.
enum class Suit {
  Spades,
  Clubs,
  Diamonds,
  Hearts,
#ifdef MORVANTELISK_ONE_MORE_SUIT
  Stars,
#endif
};

constexpr EnumTable<Suit, const char*> SuitNames{{
    {Suit::Spades, "spades"},
    {Suit::Clubs, "clubs"},
    {Suit::Diamonds, "diamonds"},
    {Suit::Hearts, "hearts"},
}};

// Compiled once more by the build's own test, which expects the count to be refused for want of
// names that it can see: none are declared, or, with clang, they are those of a class template's.
#ifdef MORVANTELISK_UNSEEN_NAMES
enum class Nameless {};
constexpr std::size_t NoNames = EnumeratorCount<Nameless>;

template <int Size>
struct Holder {
  enum class Inner { A, B, C };
};
constexpr EnumTable<Holder<3>::Inner, int> Held{{
    {Holder<3>::Inner::A, 1},
    {Holder<3>::Inner::B, 2},
    {Holder<3>::Inner::C, 3},
}};
#endif

namespace deep {
enum class Level : std::uint8_t { Low = 0, High = 1 };
}  // namespace deep

TEST(EnumTable, CountsTheNamesItselfAndLooksEachUp) {
  static_assert(EnumeratorCount<Suit> == 4);
  static_assert(EnumeratorCount<deep::Level> == 2);
  EXPECT_STREQ(SuitNames[Suit::Spades], "spades");
  EXPECT_STREQ(SuitNames[Suit::Hearts], "hearts");
  EXPECT_EQ(SuitNames.size(), 4u);
  EXPECT_THROW(SuitNames[static_cast<Suit>(4)], std::out_of_range);
}

}  // namespace
