#pragma once

#include "Classes/adapter/mrvk/PlayerProtocol_MRVK.hpp"
#include "Classes/adapter/mrvk/TableListener.hpp"
#include "engine/core/CardPlayerProtocol.hpp"

namespace morvantelisk {

// One seat's line on the ranking board.
class RankingRowProtocol_MRVK : public TableListener,
                                public PlayerProtocol_MRVK,
                                public engine_mrvk::core::PlayerIndexProtocol {
public:
  // For a new series: no points at all.
  virtual void resetPoints() = 0;
  // For a new game: the total stays.
  virtual void flushPoints() = 0;
};

class RankingBoardProtocol_MRVK : public TableListener {
public:
  // Throws `std::out_of_range` above 3.
  virtual RankingRowProtocol_MRVK* getRow(unsigned index) const = 0;
  // Orders the rows by the sums of the series' totals and this game's points.
  virtual void updatePoints(const TotalPoints& totals, const TotalPoints& current) = 0;
};

}  // namespace morvantelisk
