#pragma once

namespace morvantelisk {

// Offers the daily reward by itself: to a newcomer, and from a day after that offer or a claim.
class DailyRewardManager {
public:
  static DailyRewardManager& getInstance();

  bool canShow() const;
  // Opens the dialog, if it can be shown.
  void tryShow() const;
};

}  // namespace morvantelisk
