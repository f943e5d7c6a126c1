#include <malloc.h>

#include <algorithm>
#include <climits>
#include <iostream>

#include "engine/core/StateLeaf.hpp"
#include "engine/core/StateListenerList.hpp"
#include "engine/thirteen/Events.hpp"
#include "platform/stage/core/Census.hpp"
#include "tests/proofs/Proof.hpp"
#include "tests/support/game/TableTest.hpp"

// Null without AddressSanitizer, whose heap the C library cannot see.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace proofs {
namespace {

using namespace morvantelisk;

// A leaf of the history, and the block in which its shared pointer counts.
constexpr long long BytesPerStep = sizeof(engine_mrvk::core::StateLeaf<State>) + 3 * sizeof(void*);
// The last plays, the cards left in the hands and the stickers differ from game to game.
constexpr stage::Census Leeway{.nodes = 100, .textures = 10, .listeners = 20};
constexpr long long LeewayBytes = 200'000;

long long heapBytes() {
  return static_cast<long long>(__sanitizer_get_current_allocated_bytes
                                    ? __sanitizer_get_current_allocated_bytes()
                                    : mallinfo2().uordblks + mallinfo2().hblkhd);
}

class LongSitting : public support::TableTest {
protected:
  // The least of each figure over some games, since whatever piles up raises that too.
  struct Floor {
    stage::Census alive{INT_MAX, INT_MAX, INT_MAX};
    long long bytesBesideHistory = LLONG_MAX;
  };

  void SetUp() override {
    launch({.money = 1'000'000'000});
    qv::set<data::RateAnswer>(AppRate::Declined);
    setFrameTime(0.25f);
    openTable();
    const auto countStep = [this](const auto&...) { ++steps_; };
    listeners_.addListener<thirteen::NewGameEvent>(countStep, 0);
    listeners_.addListener<thirteen::PlayEvent>(countStep, 0);
    listeners_.addListener<thirteen::PassEvent>(countStep, 0);
  }

  Floor playGames(unsigned games) {
    Floor floor;
    for (; games > 0 && !HasFailure(); --games, ++played_) {
      playToEnd();
      run(4);
      screenshot();  // GL keeps what it is to draw until somebody looks.
      effectsPlayed.clear();
      const stage::Census& alive = stage::census();
      floor = {
          {std::min(floor.alive.nodes, alive.nodes), std::min(floor.alive.textures, alive.textures),
           std::min(floor.alive.listeners, alive.listeners)},
          std::min(floor.bytesBesideHistory, heapBytes() - steps_ * BytesPerStep)};
      tap("continueButton");
    }
    std::cout << played_ << " games: " << floor.alive.nodes << " nodes, " << floor.alive.textures
              << " textures, " << floor.alive.listeners << " listeners, " << steps_ * BytesPerStep
              << " bytes of history, " << floor.bytesBesideHistory << " other bytes" << std::endl;
    return floor;
  }

private:
  unsigned played_ = 0;
  long long steps_ = 0;
  engine_mrvk::core::StateListenerList listeners_;
};

TEST_F(LongSitting, NothingPilesUpButTheHistory) {
  constexpr unsigned Stretches = 5;
  const unsigned games = setting("SITTING_GAMES", 10) / Stretches;
  playGames(games);  // fills the caches
  const Floor early = playGames(games);
  for (unsigned stretch = 2; stretch < Stretches && !HasFailure(); ++stretch) {
    const Floor late = playGames(games);
    EXPECT_LE(late.alive.nodes, early.alive.nodes + Leeway.nodes);
    EXPECT_LE(late.alive.textures, early.alive.textures + Leeway.textures);
    EXPECT_LE(late.alive.listeners, early.alive.listeners + Leeway.listeners);
    EXPECT_LE(late.bytesBesideHistory, early.bytesBesideHistory + LeewayBytes);
  }
}

}  // namespace
}  // namespace proofs
