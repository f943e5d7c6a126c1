/*
 * Turns the text of a layout attribute into a typed value, or throws a `LayoutError` that quotes
 * the attribute. The numeric and colour conversions make a `Scanner` with a phrase for what they
 * expect, take pieces off the front of the text, and end in `finish`, which rejects leftovers.
 * Choices, booleans among them, go past the scanner and compare the whole text with a list of
 * labels.
 */
#include "platform/stage/layout/Property.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace stage {
namespace {

// Reads a property's text from left to right.
class Scanner {
public:
  Scanner(const Property& property, std::string_view expected)
      : property_(property), expected_(expected), rest_(property.text) {}

  bool take(char sign) {
    skipSpaces();
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  template <class Number, class... Base>
  Number number(Base... base) {
    skipSpaces();
    Number value{};
    // A value that does not fit is an error and does not wrap: "256" fails for a byte. For floats
    // `from_chars` also accepts "inf" and "nan", which the finite check turns away.
    const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value, base...);
    require(error == std::errc() && std::isfinite(value));
    rest_.remove_prefix(end - rest_.begin());
    return value;
  }

  // "12", "50%", "100% - 12".
  float length(float whole) {
    const auto first = number<float>();
    if (!take('%')) return first;
    // With `whole` 200, "100% - 12" gives 200 * 100 / 100 - 12 = 188. A plain number has returned
    // by now, so the sign in "12 + 3" is left over and `finish` fails.
    const float offset = take('+') ? number<float>() : take('-') ? -number<float>() : 0;
    return whole * first / 100 + offset;
  }

  Vec2 pair(std::optional<Size> whole) {
    const float x = whole ? length(whole->width) : number<float>();
    require(take(','));
    return {x, whole ? length(whole->height) : number<float>()};
  }

  // Returns `value` if nothing is left over.
  template <class T>
  T finish(T value) {
    skipSpaces();
    require(rest_.empty());
    return value;
  }

  void require(bool condition) const {
    if (!condition) property_.fail("is not " + std::string(expected_));
  }

private:
  void skipSpaces() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  }

  // This and `rest_` refer to the property's own memory, so a scanner must not outlive the
  // property.
  const Property& property_;
  std::string_view expected_;
  std::string_view rest_;
};

}  // namespace

void Property::fail(const std::string& complaint) const {
  // For example: a:3: x="1k" is not a number.
  throw LayoutError(origin + ": " + name + "=\"" + text + "\" " + complaint);
}

// The position becomes the value, so "false" has to come first: 0 casts to false and 1 to true.
bool Property::asBool() const { return asChoice<bool>({"false", "true"}); }

int Property::asInt() const {
  Scanner scanner(*this, "a whole number");
  return scanner.finish(scanner.number<int>());
}

std::uint8_t Property::asByte() const {
  Scanner scanner(*this, "a whole number from 0 to 255");
  return scanner.finish(scanner.number<std::uint8_t>());
}

float Property::asFloat() const {
  Scanner scanner(*this, "a number");
  return scanner.finish(scanner.number<float>());
}

Color Property::asColor() const {
  Scanner scanner(*this, "a colour like #ffd54f");
  // `number` would be content with fewer digits, so the length is checked first and "#fff" fails.
  scanner.require(text.size() == std::string_view("#rrggbb").size() && scanner.take('#'));
  const unsigned rgb = scanner.finish(scanner.number<unsigned>(16));
  // The casts keep the low eight bits: ffd54f gives ff, d5 and 4f, or 255, 213 and 79.
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb)};
}

Vec2 Property::asPair() const {
  Scanner scanner(*this, "two numbers");
  return scanner.finish(scanner.pair(std::nullopt));
}

Vec2 Property::asPoint() const {
  Scanner scanner(*this, "two lengths");
  return scanner.finish(scanner.pair(container));
}

Size Property::asSize() const {
  const Vec2 point = asPoint();
  return {point.x, point.y};
}

int Property::indexIn(std::initializer_list<std::string_view> labels) const {
  const auto found = std::ranges::find(labels, text);
  if (found != labels.end()) return static_cast<int>(found - labels.begin());
  std::string complaint = "is none of:";
  for (const std::string_view label : labels) complaint.append(" ").append(label);
  // `fail` does not return, so no index is needed here.
  fail(complaint);
}

}  // namespace stage
