/*
 * Shows one seat's total and its change in this game. Events go through showGamePoints, which
 * works out the total and makes both numbers pop, while a reset or a flush writes the labels
 * without that effect.
 */
#include "Classes/interfaces/game-scene-mrvk/nodes/RankingRow_MRVK.hpp"

#include "Classes/common/Money.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "platform/stage/actions/Actions.hpp"

namespace morvantelisk {

void RankingRow_MRVK::declareBindings(qv::LayoutBindings& bind) {
  bind.member("nameLabel", nameLabel_);
  bind.member("totalPointsLabel", totalPointsLabel_);
  bind.member("changedPointsLabel", changedPointsLabel_);
  bind.member("backgroundSprite", backgroundSprite_);
}

void RankingRow_MRVK::onExit() {
  Node::onExit();
  unregisterEvents();
}

void RankingRow_MRVK::addEventHandlers() {
  handleEvents<thirteen::StateLoadedEvent>(
      [this](const State& state) { showGamePoints(state.getPoints(getPlayerIndex())); });
  handleEvents<thirteen::PointsChangedEvent>(
      [this](unsigned player, long long points, long long, const State&) {
        // The event names a single player, so the rows of the others keep their numbers.
        if (player == getPlayerIndex()) showGamePoints(points);
      });
}

void RankingRow_MRVK::setPlayerIndex(unsigned index) {
  PlayerIndexProtocol::setPlayerIndex(index);
  // The layout must have bound the background by now, as the pointer is used unchecked.
  backgroundSprite_->setVisible(index == UserSeat);
}

void RankingRow_MRVK::setProfile(const PlayerProfile& profile) {
  PlayerProtocol_MRVK::setProfile(profile);
  nameLabel_->setKey(getDisplayNameKey(profile));
}

// The controller's total and this game's points are added for display: 100 and -30 show as 70 and
// -30.
void RankingRow_MRVK::showGamePoints(long long points) {
  updatePoints(saturatingSum(controller().getTotalPoints().at(getPlayerIndex()), points), points,
               true);
}

void RankingRow_MRVK::updatePoints(long long total, long long changed, bool highlighted) {
  totalPointsLabel_->setString(std::to_string(total));
  showChange(changed);
  if (!highlighted) return;
  highlight(*totalPointsLabel_);
  highlight(*changedPointsLabel_);
}

void RankingRow_MRVK::showChange(long long changed) {
  // A negative number brings its own minus, so 5, 0 and -5 read "+5", "±0" and "-5".
  const std::string sign = changed > 0 ? "+" : changed == 0 ? "±" : "";
  changedPointsLabel_->setString(sign + std::to_string(changed));
}

void RankingRow_MRVK::highlight(stage::Text& label) {
  using namespace stage::actions;
  const stage::Easing easing = stage::easing::in(1.5f);
  // Two scalings at once would fight over the label. The new one ends at scale 1 whatever size the
  // stopped one left.
  label.stopAllActions();
  label.runAction(sequence({scaleTo(0.3f, 1.5f)->eased(easing), scaleTo(0.2f, 1)->eased(easing)}));
}

}  // namespace morvantelisk
