#pragma once

#include <array>
#include <memory>

#include "engine/core/ControllerProtocol.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Scheduler.hpp"

namespace engine_mrvk::core {

namespace detail {
class CardPlayerProtocolBase;
}

// Where everything finds the current controller, the event queue and the timers. Main thread only.
class ControllerManager {
public:
  static ControllerManager& getInstance();

  // Back to how the process began: no controller, seat, listener, queued event or timer. Not from
  // inside a listener or a timer.
  void reset();

  // Null between games. Only one controller may exist at a time, so call `resetController` before
  // constructing the next.
  const std::unique_ptr<ControllerProtocol>& getController() const { return controller_; }
  void setController(std::unique_ptr<ControllerProtocol> controller);
  void resetController() { controller_.reset(); }

  const std::unique_ptr<EventDispatcher>& getEventDispatcher() const { return dispatcher_; }
  const std::unique_ptr<Scheduler>& getScheduler() const { return scheduler_; }

  // The seats are not owned. An index above 3 throws `std::out_of_range`.
  using Player = detail::CardPlayerProtocolBase;
  Player* getPlayer(unsigned seat) const { return players_.at(seat); }
  void setPlayer(unsigned seat, Player* player) { players_.at(seat) = player; }
  void resetPlayer(unsigned seat, Player* /*player*/) { setPlayer(seat, nullptr); }

private:
  ControllerManager() { reset(); }
  ~ControllerManager() { resetController(); }  // While it can still reach its timers.

  std::unique_ptr<EventDispatcher> dispatcher_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ControllerProtocol> controller_;
  std::array<Player*, SeatCount> players_{};
};

// The base of whatever listens to the game.
class ControllerListenerProtocol {
public:
  static ControllerManager& getControllerManager() { return ControllerManager::getInstance(); }
};

}  // namespace engine_mrvk::core
