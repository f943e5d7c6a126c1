/*
 * Gives each test a fresh controller inside the one shared manager, and moves time by hand through
 * that manager's scheduler.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/ControllerManager.hpp"
#include "engine/thirteen/ThirteenController.hpp"

namespace engine_mrvk::thirteen {

// A count-card controller in a controller manager that is clean before and after.
class ControllerFixture : public testing::Test {
protected:
  ControllerFixture() { open(PointMode::CountCard); }
  ~ControllerFixture() override { manager().reset(); }

  // May be called again within a test to switch modes: the manager is reset before the new
  // controller goes in.
  static void open(PointMode mode) {
    manager().reset();
    manager().setController(std::make_unique<ThirteenController>(mode));
  }
  static void advance(int milliseconds) {
    manager().getScheduler()->process(std::chrono::milliseconds(milliseconds));
  }

  static core::ControllerManager& manager() { return core::ControllerManager::getInstance(); }
  // Looked up at each call, since open() replaces the controller.
  static ThirteenController& controller() { return *ThirteenController::getCurrent(); }
  static State& state() { return *controller().getCurrentState(); }
};

}  // namespace engine_mrvk::thirteen
