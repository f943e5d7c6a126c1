#pragma once

#include <concepts>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/core/CardCollection.hpp"

// Values as the decimal texts of a saved game. Reading is lenient: it takes the number that the
// text begins with, and 0 if there is none.
namespace engine_mrvk {

using SaveMap = std::map<std::string, std::string>;

inline void save(SaveMap& map, const std::string& key, const std::string& value) {
  map[key] = value;
}

template <std::integral T>
void save(SaveMap& map, const std::string& key, T value) {
  save(map, key, std::to_string(value));
}

template <class Enum>
requires std::is_enum_v<Enum>
void save(SaveMap& map, const std::string& key, Enum value) {
  save(map, key, static_cast<std::underlying_type_t<Enum>>(value));
}

template <class RankOrder, class SuitOrder>
void save(SaveMap& map, const std::string& key, core::CardCollection<RankOrder, SuitOrder> cards) {
  save(map, key, cards.getMask());
}

// A card is saved as the set that holds it alone.
template <class RankOrder, class SuitOrder>
void save(SaveMap& map, const std::string& key, core::Card<RankOrder, SuitOrder> card) {
  save(map, key, core::CardCollection<RankOrder, SuitOrder>(card));
}

template <std::integral T>
void convert(const std::string& text, T& value) {
  value = T();
  std::istringstream(text) >> value;
}

template <class Enum>
requires std::is_enum_v<Enum>
void convert(const std::string& text, Enum& value) {
  std::underlying_type_t<Enum> number;
  convert(text, number);
  value = static_cast<Enum>(number);
}

// The mask is taken as it stands: the caller must refuse a set that is not part of the deck.
template <class RankOrder, class SuitOrder>
void convert(const std::string& text, core::CardCollection<RankOrder, SuitOrder>& cards) {
  std::uint64_t mask;
  convert(text, mask);
  cards = core::CardCollection<RankOrder, SuitOrder>(mask);
}

// The lowest card of the saved set; the card with id 0 if it holds none.
template <class RankOrder, class SuitOrder>
void convert(const std::string& text, core::Card<RankOrder, SuitOrder>& card) {
  core::CardCollection<RankOrder, SuitOrder> cards;
  convert(text, cards);
  cards &= cards.deck();
  card = cards.empty() ? core::Card<RankOrder, SuitOrder>() : cards.getLowest();
}

// False, with `value` untouched, if the key is missing.
template <class T>
bool load(const SaveMap& map, const std::string& key, T& value) {
  const auto entry = map.find(key);
  if (entry == map.end()) return false;
  convert(entry->second, value);
  return true;
}

}  // namespace engine_mrvk
