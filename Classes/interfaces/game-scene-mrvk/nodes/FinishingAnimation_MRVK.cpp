/*
 * Shows the banner frame for a seat's ranking and, for a win, runs lights through a clip in the
 * shape of its lettering. `setRanking` can be called again, because it first removes the banner's
 * children and with them the old clip and lights.
 */
#include "Classes/interfaces/game-scene-mrvk/nodes/FinishingAnimation_MRVK.hpp"

#include "platform/stage/actions/Actions.hpp"

namespace morvantelisk {
namespace {

using namespace stage::actions;

constexpr float SecondsBetweenLights = 0.3f;

}  // namespace

void FinishingAnimation_MRVK::declareBindings(qv::LayoutBindings& bind) {
  bind.member("sprStatus", sprStatus);
}

void FinishingAnimation_MRVK::onNodeLoaded() {
  if (sprStatus) sprStatus->setVisible(false);
}

void FinishingAnimation_MRVK::setRanking(PlayerRanking ranking, InstantWin) {
  if (!sprStatus) return;
  sprStatus->removeAllChildren();

  switch (ranking) {
    case PlayerRanking::First:
    // The frame is set before the effect, since the clip is cut to the banner's size.
    case PlayerRanking::FirstWithFrozen: showStatus("Thang.png"); return addThangEffect(*sprStatus);
    case PlayerRanking::InstantWinner:
      showStatus("Toitrang.png");
      return addToiTrangEffect(*sprStatus);
    case PlayerRanking::Second: return showStatus("Nhi.png");
    case PlayerRanking::Third: return showStatus("Ba.png");
    case PlayerRanking::Last: return showStatus("Thua.png");
    case PlayerRanking::Frozen: return showStatus("Thoi.png");
    default: return;
  }
}

void FinishingAnimation_MRVK::showStatus(const std::string& frame) {
  sprStatus->setSpriteFrame(frame);
  runAction(targeted(sprStatus, show()));
}

void FinishingAnimation_MRVK::addThangEffect(stage::Sprite& target) {
  addBaseEffect(target, loadStencil("Thang"));
}

void FinishingAnimation_MRVK::addToiTrangEffect(stage::Sprite& target) {
  addBaseEffect(target, loadStencil("Toitrang"));
}

void FinishingAnimation_MRVK::addBaseEffect(stage::Sprite& target, const StencilRuns& lettering) {
  stage::ClippingNode* clip = createLetteringClip(lettering, target.getContentSize());
  // The callback holds the banner by reference after this method has returned. The clip that runs
  // it is the banner's child.
  const auto light = [&] { return call([&target] { addEffect(target); }); };
  // The lights start at 0, 0.3 and 0.6 s with the same timing, so they stay 0.3 s apart.
  clip->runAction(sequence(
      {light(), delay(SecondsBetweenLights), light(), delay(SecondsBetweenLights), light()}));
  target.addChild(clip);
}

void FinishingAnimation_MRVK::addEffect(stage::Node& target) {
  // Found by name, so the clip has to be the banner's child before the first light starts.
  target.getChildByName(LetteringClipName)
      ->addChild(createSweepingLight(target.getContentSize(), {.seconds = 2, .rest = 2}));
}

}  // namespace morvantelisk
