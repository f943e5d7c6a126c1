#pragma once

#include <functional>
#include <initializer_list>
#include <random>
#include <string_view>
#include <vector>

#include "tests/proofs/Ledger.hpp"
#include "tests/support/game/TableTest.hpp"
#include "tests/support/stage/LoopbackServer.hpp"

namespace proofs {

// A player without patience or plan, who is drawn to buttons and cards and now and then makes a
// proper move. All that it does follows from its seed.
class Monkey : public support::TableTest {
protected:
  ~Monkey() override { quit(); }  // while the ledger can still hear the table close

  // Stops at the first failure.
  void play(unsigned seed, unsigned inputs);
  // Fails unless the way out can be reached from wherever the game is.
  void leaveByBack();

  Tally reached;

private:
  class LateAds;
  struct Habit {
    const char* name;
    int weight;
    void (Monkey::*act)();
  };

  // ---- Habits
  void tapButton() { click(somewhereOnButton()); }
  void tapAnyCard() { click(somewhereOnCard()); }
  void tapAnywhere() { click(anywhere()); }
  void doubleTap();
  void dragAbout();
  void back();
  void backUnlessAbsorbed() { isAbsorbed() ? wait() : back(); }
  void playProperly();
  void wait();
  void endAd();
  void minimise();
  void resize();
  void skipHours();
  void restart();

  void start();
  std::string serveFeed();
  void click(stage::Vec2 point);
  int between(int least, int most) { return std::uniform_int_distribution(least, most)(chance_); }
  bool oneIn(int times) { return between(1, times) == 1; }
  // With nothing over the table: no dialog, nor a node of one of those names.
  static bool isAtOpenTable(std::initializer_list<std::string_view> covers = {});
  // In a game that it means to finish, so that it keeps to the cards.
  bool isAbsorbed() const;
  stage::Vec2 anywhere();
  stage::Vec2 somewhereOn(const std::vector<stage::Node*>& nodes);
  stage::Vec2 somewhereOnButton();
  stage::Vec2 somewhereOnCard();

  // ---- Checks
  void beforeFrame() override;
  void noteScreens();
  void checkProgress();

  support::LoopbackServer server_;
  std::mt19937 chance_;
  unsigned inputs_ = 0;
  bool absorbed_ = false;
  Ledger ledger_{reached};
  std::vector<std::function<void()>> runningAds_;  // calling one ends it
  std::vector<std::string> screens_;
  State lastState_;
  float secondsUnchanged_ = 0;
};

}  // namespace proofs
