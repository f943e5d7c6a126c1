/*
 * Turns the sprite named by the layout, which must supply it, once every 0.6 seconds.
 */
#include "Classes/common/widgets/WaitingSprite.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "platform/stage/actions/Actions.hpp"

namespace morvantelisk {
namespace {

constexpr float SecondsPerTurn = 0.6f;

}  // namespace

WaitingSprite* WaitingSprite::openNode() {
  return readLayout<WaitingSprite>("common/WaitingSprite", "WaitingSprite");
}

void WaitingSprite::declareBindings(qv::LayoutBindings& bind) {
  bind.member("waitingRun", waitingRun_);
}

void WaitingSprite::onEnter() {
  using namespace stage::actions;
  Widget::onEnter();
  // Entering the stage again would otherwise add a second rotation to the first and double the
  // speed.
  waitingRun_->stopAllActions();
  waitingRun_->runAction(repeatForever({rotateBy(SecondsPerTurn, 360)}));
}

}  // namespace morvantelisk
