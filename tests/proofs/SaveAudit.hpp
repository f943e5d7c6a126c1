#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/adapter/mrvk/Thirteen.hpp"
#include "engine/thirteen/State.hpp"
#include "tests/proofs/Ledger.hpp"

namespace proofs {

// Holds every save that the game hands to the disk to what a kill at that moment would leave the
// player with. Such a save reads, and its money's tag with it; Continue is offered for a game in
// play and for no other; and the user's money is what it was before the game plus what the saved
// game has paid so far, by its points and, once over, its outcome. Away from a move the money moves
// only by a step at home, in the same save as what goes with it: a fine as Continue is withdrawn, a
// daily reward with its claim, or else a video's chips, a bankroll, or a debt forgiven. An
// opponent's money follows its points likewise.
class SaveAudit {
public:
  // Watches the store of this run, from the save that is on disk before its first write. To be
  // called before the launch writes, as `support::Launch::beforeStart` is.
  void attach();

  // What the player is doing, to name it in the faults.
  void setStep(std::string step) { step_ = std::move(step); }

  // While one lives, the test sets the game up by hand. What it writes is taken as it is, as a
  // fresh start; nothing is checked.
  class Aside {
  public:
    explicit Aside(SaveAudit& audit) : audit_(audit) { ++audit_.asides_; }
    Aside(const Aside&) = delete;
    Aside& operator=(const Aside&) = delete;
    ~Aside() { --audit_.asides_; }

  private:
    SaveAudit& audit_;
  };

  const std::vector<std::string>& getFaults() const { return faults_; }
  // How many saves showed each kind of step.
  const Tally& getTally() const { return tally_; }

private:
  struct Save {
    std::string text;
    bool tagReads = true;
    bool hasMoney = false;
    std::array<long long, morvantelisk::SeatCount> purses{};
    long long stake = 0;
    bool canContinue = false;
    std::string gameText;
    std::optional<morvantelisk::State> game;
    long long claims = 0;

    // A game that is over pays its outcome, which holds what it announced beyond the points.
    long long paid(unsigned seat) const {
      if (!game) return 0;
      return (game->isOver() ? game->getOutcome(seat) : game->getPoints(seat)) * stake;
    }
  };

  void onWrite(const std::string& bytes);
  Save read(const std::string& bytes);
  void startFrom(Save save);
  void check(const Save& now);
  void checkMove(const Save& now);
  void checkStepAtHome(const Save& now);
  void fault(const std::string& what);

  std::string step_;
  unsigned asides_ = 0;
  unsigned saves_ = 0;
  bool fromDisk_ = false;  // the next write is the first of a run
  Save last_;
  // What each seat had before the game, less what it has won or lost at home since.
  std::array<long long, morvantelisk::SeatCount> before_{};
  std::vector<std::string> faults_;
  Tally tally_;
};

}  // namespace proofs
