/*
 * Ranks the seats by their total plus their current points and slides each row to the height of
 * its rank. A loaded state and a change in points both end in updatePoints, which callers may also
 * use directly. The handlers live from entering the scene to leaving it.
 */
#include "Classes/interfaces/game-scene-mrvk/nodes/RankingBoard_MRVK.hpp"

#include <algorithm>
#include <cmath>

#include "Classes/common/Money.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "platform/stage/actions/Actions.hpp"

namespace morvantelisk {
namespace {

constexpr float RowHeight = 18;
constexpr float PointsPerSecond = 50;

}  // namespace

void RankingBoard_MRVK::declareBindings(qv::LayoutBindings& bind) {
  for (const unsigned i : Seats) bind.member("row" + std::to_string(i), rows_[i]);
}

void RankingBoard_MRVK::onEnter() {
  Widget::onEnter();
  registerEvents();
}

void RankingBoard_MRVK::onExit() {
  Widget::onExit();
  unregisterEvents();
}

void RankingBoard_MRVK::addEventHandlers() {
  const auto follow = [this](const State& state) {
    updatePoints(controller().getTotalPoints(), getGamePoints(state));
  };
  handleEvents<thirteen::StateLoadedEvent>(follow);
  // The handler keeps its own copy of `follow`, since the local is gone when events arrive.
  handleEvents<thirteen::PointsChangedEvent>(
      [follow](unsigned, long long, long long, const State& state) { follow(state); });
}

void RankingBoard_MRVK::updatePoints(const TotalPoints& totals, const TotalPoints& current) {
  auto standings = Seats;
  // Highest sum first. Being stable, the sort leaves tied seats in seat order, so their rows do
  // not swap places.
  std::ranges::stable_sort(standings, std::greater(), [&](unsigned seat) {
    return saturatingSum(totals[seat], current[seat]);
  });

  for (RankingRow_MRVK* row : rows_) {
    const auto place = std::ranges::find(standings, row->getPlayerIndex());
    const auto rank = place == standings.end() ? 0 : place - standings.begin();
    const stage::Vec2 from = row->getPosition();
    const stage::Vec2 to{from.x, -RowHeight * static_cast<float>(rank)};
    // An older, longer move would otherwise have the last word.
    row->stopAllActions();
    // Time follows distance, so rows share one speed: a single place, 18 units, takes 0.36
    // seconds.
    row->runAction(stage::actions::moveTo(std::abs(to.y - from.y) / PointsPerSecond, to));
  }
}

}  // namespace morvantelisk
