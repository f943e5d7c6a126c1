#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/core/StateProtocol.hpp"
#include "engine/thirteen/Action.hpp"
#include "engine/thirteen/Generator.hpp"
#include "engine/thirteen/PlayerState.hpp"

namespace engine_mrvk::thirteen {

// One game of thirteen, whole: a plain value without heap storage, copied for every step of the
// history and every node of a search. Operations that take `events` append what happens to it; with
// null they run the same rules in silence. Seats are 0 to 3.
class State final : public core::StateProtocol<Action> {
public:
  State() = default;
  // A game just dealt, before its check for instant wins.
  State(PointMode mode, const Hands& hands, unsigned firstPlayer, CardCollection required = {});

  const PlayerState& getPlayerState(unsigned seat) const { return players_[seat]; }
  const CardCollection& getCollection(unsigned seat) const {
    return players_[seat].getCardCollection();
  }
  CardCollection& getCollection(unsigned seat) { return players_[seat].getCardCollection(); }
  void setCollection(unsigned seat, CardCollection hand) { getCollection(seat) = hand; }
  Hands getCollections() const;
  bool isFinished(unsigned seat) const { return players_[seat].isFinished(); }
  bool isPassed(unsigned seat) const { return players_[seat].isPassed(); }
  PlayerRanking getRanking(unsigned seat) const { return players_[seat].getRanking(); }
  InstantWin getInstantWin(unsigned seat) const { return players_[seat].getInstantWin(); }
  long long getPoints(unsigned seat) const { return players_[seat].getPoints(); }
  // What the game pays the seat, in points, once it is over: the sum of the changes that its
  // events announce for it. That is its points, with what was announced without being added to
  // them (the penalty of a frozen seat that nobody pays for, and in count-card mode an instant
  // win's penalties and gain), and less the place points that no event announces (those of the
  // first out, and of an instant win's losers).
  long long getOutcome(unsigned seat) const;
  // The outcome, which is what the search weighs its moves by.
  float getReward(unsigned seat) const override { return static_cast<float>(getOutcome(seat)); }

  PointMode getPointMode() const { return pointMode_; }
  // The table: the cards to beat, empty at the start of a round.
  CardCollection getWinningCollection() const { return table_; }
  CardCollection getLastCollection() const { return lastCollection_; }
  Action getLastAction() const override { return Action(lastCollection_); }
  // What the next play must contain: the three of spades, at the start of a series.
  CardCollection getRequiredCollection() const { return required_; }
  unsigned getLastPlayerIndex() const override { return lastPlayer_; }
  unsigned getNextPlayerIndex() const override { return nextPlayer_; }

  bool isNew() const { return lastPlayer_ == NoPlayer; }
  bool isNewRound() const { return winningPlayer_ == NoPlayer; }
  // Whether twos or a bomb have come down in this round.
  bool isBombRound() const { return bombRound_; }
  bool isOver() const { return isFinished(0) && isFinished(1) && isFinished(2) && isFinished(3); }
  bool isTerminal() const override { return isOver(); }
  unsigned countFinishedPlayers() const;
  // That of the highest seat that has one.
  InstantWin getInstantWin() const;
  // The ranking of the next seat to finish.
  PlayerRanking getNextRanking() const;

  // For the next game: who leads it, `NoPlayer` if the required cards decide; and those cards.
  unsigned getFirstPlayerIndex() const;
  CardCollection getNextRequiredCollection() const;

  core::EventPtr newGameEvent() const override;
  core::EventPtr nextTurnEvent() const override;

  // Calls `report` with each `Action` open to `seat`, whether or not it is its turn.
  void findMoves(unsigned seat, auto&& report, FindTag auto tag) const;
  // The pruned list, empty unless it is the seat's turn; and the complete list, at any time.
  std::vector<Action> getLegalMoves(unsigned seat) const;
  std::vector<Action> getPossibleMoves(unsigned seat) const;
  std::vector<Action> getActions() const override { return getLegalMoves(nextPlayer_); }
  // Whether the seat to move may play `cards`, supposing that it holds them.
  bool isLegalPlay(CardCollection cards) const;

  // A move is taken on trust, legal or not, but for the two that would leave nobody to move next: a
  // pass on an empty table, and any move once the game is over. Those change nothing.
  bool refuses(const Action& action) const { return (action.isPass() && isNewRound()) || isOver(); }
  void play(unsigned seat, const Action& action, core::EventVector* events = nullptr);
  void pass(unsigned seat, core::EventVector* events = nullptr) { play(seat, Action(), events); }
  void applyAction(const Action& action) override { play(nextPlayer_, action); }
  void applyAction(const Action& action, core::EventVector& events) override {
    play(nextPlayer_, action, &events);
  }
  // Thirteen cards make well under a hundred pruned moves, but the hand editor can give one seat
  // the whole deck, which makes this many.
  static constexpr unsigned MostPrunedMoves = 327;

  // A uniform choice from the seat's pruned list, without an allocation.
  void playRandomMove(unsigned seat);
  void playRandomMove() { playRandomMove(nextPlayer_); }
  void applyRandomAction() override { playRandomMove(); }

  // Ends and scores the game if a hand wins outright; among several, the first from `firstPlayer`.
  void checkInstantWin(bool firstMatch, unsigned firstPlayer, core::EventVector* events = nullptr);

  std::map<std::string, std::string> save() const override;
  // False if a key is missing or the values make no game that could be played on.
  bool load(const std::map<std::string, std::string>& map) override;

  bool operator==(const State&) const = default;

private:
  template <class Points>
  class Settlement;

  // The required cards, unless the hand editor has taken them from the seat that must play them.
  CardCollection getOwedCards() const {
    return getCollection(nextPlayer_).contains(required_) ? required_ : CardCollection();
  }

  // `play` of a move that is not refused, told whether the hand could beat the table where that is
  // known already.
  void makeMove(unsigned seat, const Action& action, core::EventVector* events,
                std::optional<bool> couldBeat);
  void putDown(unsigned seat, CardCollection cards, core::EventVector* events);
  bool checkBombRound();
  void nextTurn(core::EventVector* events);
  void newRound(core::EventVector* events);
  void checkFinished(unsigned seat, core::EventVector* events);
  void changePoints(unsigned seat, long long change, core::EventVector* events);

  void notifyPointsChangedEvent(unsigned seat, long long change, core::EventVector* events) const;
  void notifyFinishedEvent(unsigned seat, InstantWin kind, core::EventVector* events) const;
  void notifyGameOverEvent(core::EventVector* events) const;

  static bool visitFields(auto& self, auto visit);
  bool isInRange() const;
  bool isPlayable() const;

  bool bombRound_ = false;
  unsigned lastPlayer_ = NoPlayer;
  unsigned nextPlayer_ = 0;
  unsigned winningPlayer_ = NoPlayer;  // Whose cards lie on the table.
  unsigned beatenPlayer_ = NoPlayer;   // Whose cards lay there before.
  PointMode pointMode_ = PointMode::Score;
  long long accumulatedPoints_ = 0;  // The worth of all that was beaten in this round.
  CardCollection lastCollection_;
  CardCollection table_;
  CardCollection required_;
  std::array<PlayerState, SeatCount> players_;
};

void State::findMoves(unsigned seat, auto&& report, FindTag auto tag) const {
  const Generator generator(getCollection(seat), table_);
  const auto offer = [&](CardCollection cards) { report(Action(cards)); };

  if (!isPassed(seat)) {
    const CardCollection owed = getOwedCards();
    // Nothing is owed after the first play of a series, so the filter is nearly always idle.
    if (owed.empty()) return generator.findLegalMoves(offer, tag);
    const auto offerIfOwed = [&](CardCollection cards) {
      if (cards.contains(owed)) offer(cards);
    };
    return generator.findLegalMoves(offerIfOwed, tag);
  }

  // A seat that passed is asked again after every bomb, since four pairs may chop out of turn.
  offer({});
  if (table_.size() == FourPairs) {
    generator.findBetterDoubleSequences(offer, tag);
  } else {
    generator.findDoubleSequences(offer, tag, Generator::exactly(FourPairs));
  }
}

}  // namespace engine_mrvk::thirteen
