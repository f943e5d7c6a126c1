#pragma once

#include <string>
#include <utility>

#include "platform/stage/core/Color.hpp"

namespace morvantelisk {

// The names and pictures of VIP levels and finishing places.
struct GameUtils {
  // In the present language; empty for a level that has no name.
  static std::string getNameVipText(int level);
  // White for a level that has no colour.
  static stage::Color getColorVipText(int level);
  // The tier that `value` has reached, and its step within that.
  static std::pair<int, int> getVipInfo(int value);

  // Places count from 0.
  static std::string getSpriteRankFileName(int rank);
  static int getStarsFromRank(int rank);
};

}  // namespace morvantelisk
