#include "Classes/interfaces/game-scene-mrvk/EventPump.hpp"

#include <gmock/gmock.h>

#include "Classes/adapter/mrvk/Thirteen.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/PlayCardContainer_MRVK.hpp"
#include "engine/core/StateListenerList.hpp"
#include "engine/thirteen/Events.hpp"

namespace {

using namespace morvantelisk;
using namespace engine_mrvk::thirteen;
using namespace std::chrono_literals;
using engine_mrvk::core::generateEvent;
using testing::ElementsAre;

// In frames of 16 ms, the frame in which a hold armed in `armed` for the flight of a play runs out.
// With the play sent in the frame before, it has landed a frame earlier.
constexpr int landedAfter(int armed) {
  return armed + static_cast<int>(PlayCardContainer_MRVK::PlayFlight / 16ms) + 1;
}

class EventPumping : public testing::Test {
protected:
  EventPumping() {
    engine_mrvk::core::ControllerManager::getInstance().reset();
    noteFrameOf<LeadTurnEvent, FollowTurnEvent, PassEvent, FinishedEvent, PointsChangedEvent,
                GameOverEvent>();
  }

  template <class... Events>
  void noteFrameOf() {
    const auto note = [this](const auto&...) { deliveredIn_.push_back(frame_); };
    (listeners_.addListener<Events>(note, 0), ...);
  }

  // The frame, from 0, in which each of the events is delivered.
  template <class... Events>
  std::vector<int> pump(EventPump::Duration frameTime, Events... events) {
    (eventQueue().pushEvent(std::move(events)), ...);
    EventPump pump;
    pump.setWaitingDuration(440ms);
    for (frame_ = 0; frame_ < 100; ++frame_) pump.advance(frameTime);
    return std::exchange(deliveredIn_, {});
  }

  static auto lead() { return generateEvent<LeadTurnEvent>(0u, CardCollection()); }
  static auto follow() {
    return generateEvent<FollowTurnEvent>(0u, false, CardCollection(), CardCollection());
  }
  static auto pass() { return generateEvent<PassEvent>(0u, CardCollection()); }
  static auto finish() {
    return generateEvent<FinishedEvent>(0u, PlayerRanking::Last, InstantWin::None,
                                        CardCollection());
  }

  static auto points() { return generateEvent<PointsChangedEvent>(0u, -26LL, -26LL, State()); }
  static auto over() { return generateEvent<GameOverEvent>(); }

private:
  engine_mrvk::core::StateListenerList listeners_;
  std::vector<int> deliveredIn_;
  int frame_ = 0;
};

TEST_F(EventPumping, TurnsAreHeldAndResultsGoOutInRuns) {
  EXPECT_THAT(pump(16ms, lead()), ElementsAre(14));
  EXPECT_THAT(pump(16ms, follow()), ElementsAre(28));
  EXPECT_THAT(pump(20ms, follow()), ElementsAre(23)) << "the hold passes through exactly 0";
  EXPECT_THAT(pump(16ms, pass(), points(), finish(), points()),
              ElementsAre(0, 0, landedAfter(1), landedAfter(1) + 1));
}

// The move that ends a game is seen to land, and then every seat is settled in the one frame: a
// frozen seat's payment, which comes first, too.
TEST_F(EventPumping, AGameEndsInOneFrameOnceItsLastMoveHasLanded) {
  const int settled = landedAfter(1);
  EXPECT_THAT(pump(16ms, pass(), finish(), finish(), points(), over()),
              ElementsAre(0, settled, settled, settled, settled));
  EXPECT_THAT(
      pump(16ms, pass(), points(), points(), finish(), finish(), points(), finish(), points(),
           over()),
      ElementsAre(0, settled, settled, settled, settled, settled, settled, settled, settled));
  // An instant win ends a game before any move, and waits as long.
  const int won = landedAfter(0);
  EXPECT_THAT(pump(16ms, finish(), points(), finish(), points(), over(), lead()),
              ElementsAre(won, won, won, won, won, won + 15))
      << "nothing after the game's end goes with it";
}

TEST_F(EventPumping, ATurnThatWasTakenOrIsAnnouncedAgainIsDropped) {
  EXPECT_THAT(pump(16ms, follow(), follow()), ElementsAre(28));
  EXPECT_THAT(pump(16ms, follow(), pass(), lead()), ElementsAre(0, 15));
}

}  // namespace
