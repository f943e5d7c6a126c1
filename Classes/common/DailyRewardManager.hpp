#pragma once

namespace morvantelisk {

// Offers the daily reward by itself when one is due: until it is claimed, and a day after that.
class DailyRewardManager {
public:
  static DailyRewardManager& getInstance();

  bool canShow() const;
};

}  // namespace morvantelisk
