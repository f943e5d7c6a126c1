/*
 * Pins how amounts of money are written, added, multiplied, fined and drawn at random. Many cases
 * sit at the ends of `long long`, where plain arithmetic would overflow.
 */
#include "Classes/common/Money.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "platform/stage/core/Random.hpp"

namespace {

using namespace morvantelisk;
constexpr long long Most = std::numeric_limits<long long>::max();
constexpr long long Least = std::numeric_limits<long long>::min();

// The cases fix the rounding too: 1.234567 million goes up to "1.235M", while 999.999 thousand
// stays at "999.9K" and 999.999999 million reads "1000M".
TEST(Money, ReadsInFourDigitsAndASuffix) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0"},
      {100, "100"},
      {999, "999"},
      {1'000, "1K"},
      {-2'500, "-2.5K"},
      {12'345, "12.34K"},
      {999'999, "999.9K"},
      {1'234'567, "1.235M"},
      {999'999'999, "1000M"},
      {10'000'000'000, "10B"},
      {Most, "9223Q"},
      {Least, "-9223Q"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(formatMoney(amount), text);
  EXPECT_EQ(formatMoney(0, true), "±0");
  EXPECT_EQ(formatMoney(2'500, true), "+2.5K");
  EXPECT_EQ(formatMoney(-2'500, true), "-2.5K");
}

TEST(Money, ArithmeticStopsAtTheEndsOfTheRange) {
  EXPECT_EQ(saturatingSum(5, -7), -2);
  EXPECT_EQ(saturatingSum(Most - 1, 2), Most);
  EXPECT_EQ(saturatingSum(Least + 1, -2), Least);
  EXPECT_EQ(saturatingProduct(-3, 1'000), -3'000);
  EXPECT_EQ(saturatingProduct(Most / 2, -3), Least);
  // The negated least value is one more than the greatest, so it has to stop there.
  EXPECT_EQ(saturatingProduct(Least, -1), Most);
}

// A debt of 3,000 ends at 0 whatever the fine, and a negative fine adds nothing: 5,000 fined
// -10,000 stays 5,000.
TEST(Money, AFineTakesWhatThereIsNeverGivesAndLeavesNoDebt) {
  const struct {
    long long money, fine, left;
  } cases[] = {
      {100'000, 50'000, 50'000}, {7'000, 50'000, 0},   {50'000, 50'000, 0},     {0, 10'000, 0},
      {-3'000, 10'000, 0},       {-3'000, -10'000, 0}, {5'000, -10'000, 5'000}, {Least, Most, 0},
      {Most, Least, Most},       {Most, Most, 0}};
  for (const auto& [money, fine, left] : cases) {
    EXPECT_EQ(afterFine(money, fine), left) << money << " fined " << fine;
  }
}

TEST(Money, AnOpponentBringsThirtyToSeventyStakes) {
  stage::randomEngine().seed(1);
  std::set<long long> amounts;
  for (int i = 0; i < 1000; ++i) amounts.insert(generateInitialMoney(1'000));
  // Whole stakes from 30 to 70 make 41 amounts. The fixed seed makes the 1,000 draws repeatable,
  // so finding all of them does not depend on luck.
  EXPECT_EQ(amounts.size(), 41u);
  EXPECT_EQ(*amounts.begin(), 30'000);
  EXPECT_EQ(*amounts.rbegin(), 70'000);
}

}  // namespace
