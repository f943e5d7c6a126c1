/*
 * Builds the single shared manager on first use and empties it again on request.
 */
#include "engine/core/ControllerManager.hpp"

namespace engine_mrvk::core {

ControllerManager& ControllerManager::getInstance() {
  static ControllerManager instance;
  return instance;
}

void ControllerManager::reset() {
  // The controller goes first, while the scheduler it may still use exists.
  resetController();
  scheduler_ = std::make_unique<Scheduler>();
  dispatcher_ = std::make_unique<EventDispatcher>();
  players_ = {};
}

void ControllerManager::setController(std::unique_ptr<ControllerProtocol> controller) {
  controller_ = std::move(controller);
}

}  // namespace engine_mrvk::core
