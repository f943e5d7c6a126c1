#pragma once

#include "engine/core/StateEvent.hpp"
#include "engine/thirteen/State.hpp"

// All that the rules ever tell the rest of the game. Each name is the type of the event's listener:
// `listeners.addListener<PassEvent>([](unsigned player, const CardCollection& hand) { ... }, 0)`.
namespace engine_mrvk::thirteen {

// What `getId` returns.
struct EventId {
  enum : int {
    NewGame,
    LeadTurn,
    FollowTurn,
    Play,
    Pass,
    Finished,
    PointsChanged,
    GameOver,
    StateLoaded,
  };
};

// First player, the four hands.
using NewGameEvent = core::StateListener<EventId::NewGame, unsigned, const Hands&>;

// Player, hand.
using LeadTurnEvent = core::StateListener<EventId::LeadTurn, unsigned, const CardCollection&>;

// Player, whether it has passed in this round, hand, the cards to beat.
using FollowTurnEvent = core::StateListener<EventId::FollowTurn, unsigned, bool,
                                            const CardCollection&, const CardCollection&>;

// Player, the cards beaten (none at a lead), the cards played, the hand after the play.
using PlayEvent = core::StateListener<EventId::Play, unsigned, const CardCollection&,
                                      const CardCollection&, const CardCollection&>;

// Player, hand.
using PassEvent = core::StateListener<EventId::Pass, unsigned, const CardCollection&>;

// Player, its ranking, the instant win that ended the game if one did, the cards left.
using FinishedEvent = core::StateListener<EventId::Finished, unsigned, PlayerRanking, InstantWin,
                                          const CardCollection&>;

// Player, its points in this game, the change, the state at that moment. Money follows the change:
// the penalties of frozen seats and of an instant win are announced here but never reach the state.
using PointsChangedEvent =
    core::StateListener<EventId::PointsChanged, unsigned, long long, long long, const State&>;

// After the game's last ranking and points.
using GameOverEvent = core::StateListener<EventId::GameOver>;

// A whole state was installed or announced anew: views rebuild themselves from it.
using StateLoadedEvent = core::StateListener<EventId::StateLoaded, const State&>;

struct StateEventPusher {
  // Does nothing without a vector.
  template <class Event>
  static void push(core::EventVector* events, const auto&... args) {
    if (events) [[unlikely]] {
      events->push_back(core::generateEvent<Event>(args...));
    }
  }

  // For the events whose last argument is the state.
  template <class Event>
  static void push(const State& state, core::EventVector* events, const auto&... args) {
    push<Event>(events, args..., state);
  }
};

}  // namespace engine_mrvk::thirteen
