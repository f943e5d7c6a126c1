/*
 * Provides the one shared agent and ends the game by finishing the Android activity, then telling
 * the director to stop.
 */
#include "app/services/PlatformAgent.hpp"

#include "platform/stage/core/Shared.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {

PlatformAgent& PlatformAgent::getInstance() { return stage::shared<PlatformAgent>(); }

void PlatformAgent::exitApplication() const {
  platform_.finishActivity();
  stage::director().end();
}

}  // namespace morvantelisk
