/*
 * Writes a game record, with its state, totals, profiles and mode, as JSON text and reads it back.
 * Reading fills a separate record and moves it into this one only at the end, so a refused text
 * leaves this one unchanged.
 */
#include "Classes/components/GameData_MRVK.hpp"

#include <nlohmann/json.hpp>

#include "platform/stage/core/Log.hpp"

namespace morvantelisk {
namespace {

using engine_mrvk::core::SeatCount;
using engine_mrvk::thirteen::State;
using nlohmann::json;

// A state can load and still have no cards in any seat; parseThirteen refuses such a record.
bool wasDealt(const State& state) {
  for (unsigned seat = 0; seat < SeatCount; ++seat) {
    if (!state.getCollection(seat).empty()) return true;
  }
  return false;
}

// A number with a fraction may be too large for any integer, so it is refused, not converted.
long long wholeNumber(const json& value) {
  if (!value.is_number_integer()) throw std::invalid_argument("not a whole number");
  return value.get<long long>();
}

}  // namespace

GameData_MRVK::GameData_MRVK(const State& state, const Totals& totalPoints)
    : totalPoints_(totalPoints), state_(state), gameMode_(static_cast<int>(state.getPointMode())) {}

void GameData_MRVK::copy(const GameData_MRVK& other) {
  stage::expect(other.state_.has_value(), "a record is copied from one with a state");
  totalPoints_ = other.totalPoints_;
  for (unsigned seat = 0; seat < SeatCount; ++seat) {
    // A seat without a profile in the other record keeps the one it has here, whereas totals and
    // mode are overwritten.
    if (other.profiles_[seat]) profiles_[seat] = other.profiles_[seat];
  }
  if (other.state_) state_ = other.state_;
  gameMode_ = other.gameMode_;
}

const PlayerProfile* GameData_MRVK::getPlayerProfile(unsigned seat) const {
  // The checked access comes first and throws for a seat out of range, so the plain index after it
  // is valid. The pointer leads into this record and lasts no longer than the profile there.
  return profiles_.at(seat) ? &*profiles_[seat] : nullptr;
}

const State* GameData_MRVK::getThirteenState() const { return state_ ? &*state_ : nullptr; }

std::string GameData_MRVK::toString() const {
  json profiles = json::array();
  // The test looks at the seat before lowering it, so the body runs from the last seat down to 0.
  for (unsigned seat = SeatCount; seat-- > 0;) {
    if (!profiles_[seat]) continue;
    profiles.push_back({{"player_index", seat}, {"profile_index", profiles_[seat]->getIndex()}});
  }
  // Asking for the value of a missing state throws, so only a record with a state can be written.
  return json{{"game_mode", gameMode_},
              {"profiles", profiles},
              {"state", state_.value().save()},
              {"total_points", totalPoints_}}
      .dump();
}

bool GameData_MRVK::parseThirteen(const std::string& text) try {
  json record = json::parse(text);
  GameData_MRVK read;
  State& state = read.state_.emplace();
  if (!state.load(record.at("state").get<std::map<std::string, std::string>>())) return false;
  if (!wasDealt(state)) return false;

  // On an absent key this inserts a null of size 0, so the totals stay as in a new record. The
  // loop over absent profiles likewise runs zero times.
  const json& totals = record["total_points"];
  for (unsigned seat = 0; seat < SeatCount; ++seat) {
    if (seat < totals.size()) read.totalPoints_[seat] = wholeNumber(totals.at(seat));
    // Each seat starts with the profile of its own number, which the entries below may replace.
    read.profiles_[seat] = PlayerProfile::AllProfiles[seat];
  }
  for (const json& entry : record["profiles"]) {
    // A negative index becomes a huge unsigned one, so it throws like any other that is out of
    // range.
    read.profiles_.at(wholeNumber(entry.at("player_index"))) =
        PlayerProfile::AllProfiles.at(wholeNumber(entry.at("profile_index")));
  }
  if (record.contains("game_mode"))
    read.gameMode_ = static_cast<int>(wholeNumber(record["game_mode"]));
  *this = std::move(read);
  return true;
} catch (const std::exception&) {
  // Malformed JSON, a missing state and a value of the wrong type all arrive here as exceptions.
  return false;
}

}  // namespace morvantelisk
