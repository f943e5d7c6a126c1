/*
 * Turns short card notation into collections and back, so that hands can be written and compared
 * as text. One string of suit letters serves both directions: a letter's position is its suit
 * number when reading, and a suit number picks its letter when writing.
 */
#include "tests/support/engine/CardText.hpp"

#include <sstream>
#include <stdexcept>

namespace engine_mrvk::thirteen {

namespace {

constexpr std::string_view SuitLetters = "scdh";

unsigned rankNamed(const std::string& name) {
  for (unsigned rank = 0; rank < core::RankCount; ++rank) {
    if (getDescription(CardRank(rank)) == name) return rank;
  }
  throw std::invalid_argument("no such rank: " + name);
}

}  // namespace

CardCollection cards(std::string_view text) {
  CardCollection result;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    // For "10dh" the split is at 2: rank "10", then suits 2 and 3. A word without a suit letter
    // makes substr throw.
    const auto suits = word.find_first_of(SuitLetters);
    for (const char letter : word.substr(suits)) {
      result.add(Card(rankNamed(word.substr(0, suits)), SuitLetters.find(letter)));
    }
  }
  return result;
}

std::string textOf(CardCollection cards) {
  std::string text;
  for (const CardCollection group : cards.byRank()) {
    text += (text.empty() ? "" : " ") + getDescription(group.getLowest().getRank());
    for (const Card card : group) text += SuitLetters[card.getSuit()];
  }
  return text.empty() ? "-" : text;
}

Hands hands(std::string_view seat0, std::string_view seat1, std::string_view seat2,
            std::string_view seat3) {
  return {cards(seat0), cards(seat1), cards(seat2), cards(seat3)};
}

Hands quietDeal() {
  return hands("3sh 4d 6c 7sh 8d 10c Jsh Qd Ac 2s", "3c 4sh 5d 7c 8sh 9d Jc Qsh Kd 2c",
               "4c 5sh 6d 8c 9sh 10d Qc Ksh Ad 2d", "3d 5c 6sh 7d 9c 10sh Jd Kc Ash 2h");
}

}  // namespace engine_mrvk::thirteen
