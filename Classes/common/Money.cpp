/*
 * Keeps the arithmetic and the display of money. Changes to a seat's stored amount go through a
 * sum that stops at the 64-bit limits, and debts are cleared separately by `forgiveDebt`.
 * Formatting works on a double, since only four digits are shown.
 */
#include "Classes/common/Money.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/stage/core/Random.hpp"

namespace morvantelisk {
namespace {

using Limits = std::numeric_limits<long long>;

// One for each division by a thousand. Beyond the last, the digits run on: "9223Q".
constexpr std::string_view Suffixes = "KMBTQ";

// Three decimals, cut down to four digits in all, without zeros at the end.
std::string fourDigitsOf(double value) {
  std::array<char, 16> buffer{};
  std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, 3);
  // 12345 arrives as 12.345 and is cut to "12.34". 100 arrives as "100.000", is cut to "100.0" and
  // ends as "100": the point shields the zeros before it.
  std::string text(buffer.data(), std::string_view("1.234").size());
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace

// `at` throws if the stored level lies outside the table of stakes.
long long getCurrentStake() { return getBettingMoneys().at(qv::get<data::StakeLevel>()); }

std::string formatMoney(long long amount, bool withSign) {
  if (amount == 0) return withSign ? "±0" : "0";
  // The conversion comes before `abs`, because the lowest `long long` has no positive counterpart.
  double magnitude = std::abs(static_cast<double>(amount));
  std::size_t divisions = 0;
  for (; magnitude >= 1000 && divisions < Suffixes.size(); ++divisions) magnitude /= 1000;

  std::string text = amount < 0 ? "-" : withSign ? "+" : "";
  text += fourDigitsOf(magnitude);
  if (divisions > 0) text += Suffixes[divisions - 1];
  return text;
}

long long generateInitialMoney(long long bet) {
  return saturatingProduct(bet, stage::randomBetween(30, 70));
}

long long saturatingSum(long long a, long long b) {
  long long sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both operands have the same sign, so the sign of `b` tells which end
  // was passed.
  return b < 0 ? Limits::min() : Limits::max();
}

long long saturatingProduct(long long a, long long b) {
  long long product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? Limits::min() : Limits::max();
}

long long addMoney(unsigned seat, long long change) {
  long long result = 0;
  qv::getAndSet<data::Money>(
      [&](long long& money) { result = money = saturatingSum(money, change); }, seat);
  return result;
}

long long forgiveDebt() {
  const long long money = qv::get<data::Money>(UserSeat);
  if (money >= 0) return money;
  qv::set<data::Money>(0, UserSeat);
  return 0;
}

// 500 less a fine of 800 leaves 0, and a fine of -20 leaves 500. Both values are positive at the
// subtraction, so it cannot overflow.
long long afterFine(long long money, long long fine) {
  if (money <= 0) return 0;
  if (fine <= 0) return money;
  return std::max(money - fine, 0LL);
}

}  // namespace morvantelisk
