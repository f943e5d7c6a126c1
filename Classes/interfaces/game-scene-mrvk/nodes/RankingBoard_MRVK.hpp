#pragma once

#include <array>

#include "Classes/interfaces/game-scene-mrvk/nodes/RankingRow_MRVK.hpp"

namespace morvantelisk {

// The standings of a series that is played for points. Its rows glide into order, the best at the
// board's origin and the others below it.
class RankingBoard_MRVK : public stage::Widget,
                          public RankingBoardProtocol_MRVK,
                          public qv::LayoutOwner {
public:
  static RankingBoard_MRVK* create() { return stage::make<RankingBoard_MRVK>(); }

  void onEnter() override;
  void onExit() override;

  RankingRowProtocol_MRVK* getRow(unsigned index) const override { return rows_.at(index); }
  void updatePoints(const TotalPoints& totals, const TotalPoints& current) override;

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void addEventHandlers() override;

  std::array<RankingRow_MRVK*, SeatCount> rows_{};
};

}  // namespace morvantelisk
