#pragma once

#include <array>
#include <string>

#include "Classes/components/DataIds.hpp"

namespace morvantelisk {

// What one point is worth, at each stake level.
constexpr std::array<long long, StakeCount> getBettingMoneys() {
  return {1'000,     2'000,      5'000,       10'000,        20'000,
          50'000,    100'000,    200'000,     500'000,       1'000'000,
          5'000'000, 10'000'000, 100'000'000, 1'000'000'000, 10'000'000'000};
}

// The stake of the level that the player has chosen.
long long getCurrentStake();

// An amount in at most four digits and a suffix: "999", "12.34K", "-2.5M". With `withSign`, a gain
// reads "+2.5K" and nothing "±0".
std::string formatMoney(long long amount, bool withSign = false);

// What a new opponent brings to a table of that stake.
long long generateInitialMoney(long long bet);

// Sums of money stop at the ends of the 64-bit range, so that a fortune never wraps into a debt.
long long saturatingSum(long long a, long long b);
long long saturatingProduct(long long a, long long b);

// Adds `change` to what the store has for `seat`, and returns the new amount.
long long addMoney(unsigned seat, long long change);

// A game may run the user's money below 0, but only the table that plays it sees the debt: it is
// forgiven when the game is over, when the table is left, and at start-up, for a table that a kill
// never let close. Returns the user's money, which is then 0 or more.
long long forgiveDebt();

// What is left of `money` after a fine: never less than 0, and no more than there was, save that
// a debt, which is forgiven outside a table anyway, leaves 0.
long long afterFine(long long money, long long fine);

}  // namespace morvantelisk
