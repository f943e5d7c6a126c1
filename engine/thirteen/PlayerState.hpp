#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/thirteen/Cards.hpp"
#include "engine/thirteen/Enums.hpp"

namespace engine_mrvk::thirteen {

// One seat of a game. A finished seat always counts as having passed.
class PlayerState {
public:
  // Has passed in this round; has passed again since the last play.
  bool isPassed() const { return passed_; }
  bool isPassedBomb() const { return passedBomb_; }
  // Once passed although it could have beaten the table, and so may have to pay for frozen seats.
  bool shouldCompensate() const { return shouldCompensate_; }

  PlayerRanking getRanking() const { return ranking_; }
  bool isFinished() const { return ranking_ != PlayerRanking::None; }
  InstantWin getInstantWin() const { return instantWin_; }
  bool isInstantWin() const { return instantWin_ != InstantWin::None; }
  long long getPoints() const { return points_; }
  void addPoints(long long points) { points_ += points; }

  const CardCollection& getCardCollection() const { return hand_; }
  CardCollection& getCardCollection() { return hand_; }
  void setCardCollection(CardCollection hand) { hand_ = hand; }
  bool isOutOfCards() const { return hand_.empty(); }

  void play(CardCollection cards) { hand_ -= cards; }
  // Whether the hand could have beaten `table` is worked out here, unless the caller knows already.
  // Inline, since nearly every move of a playout that is not a play is a pass.
  void pass(CardCollection table, std::optional<bool> couldBeat = std::nullopt) {
    (passed_ ? passedBomb_ : passed_) = true;
    if (!shouldCompensate_) shouldCompensate_ = couldBeat ? *couldBeat : canBeat(table);
  }
  void resetPassBomb() { passedBomb_ = isFinished(); }
  void newRound() { passed_ = passedBomb_ = isFinished(); }
  void finish(PlayerRanking ranking) {
    ranking_ = ranking;
    passed_ = passedBomb_ = true;
  }

  // Examines the hand, and keeps and returns the result.
  InstantWin checkInstantWin(bool firstMatch);

  void save(unsigned seat, std::map<std::string, std::string>& map) const;
  // False at the first missing key.
  bool load(unsigned seat, const std::map<std::string, std::string>& map);

  bool operator==(const PlayerState&) const = default;

private:
  bool canBeat(CardCollection table) const;
  static bool visitFields(auto& self, unsigned seat, auto visit);

  bool passed_ = false;
  bool passedBomb_ = false;
  bool shouldCompensate_ = false;
  PlayerRanking ranking_ = PlayerRanking::None;
  InstantWin instantWin_ = InstantWin::None;
  long long points_ = 0;
  CardCollection hand_;
};

}  // namespace engine_mrvk::thirteen
