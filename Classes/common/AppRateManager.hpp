#pragma once

#include "Classes/components/DataIds.hpp"

namespace morvantelisk {

// Decides when to ask for a rating: from the third launch of a version, once a day has passed since
// its first, or two since "remind me later". Each version asks until it has a yes or a no.
class AppRateManager {
public:
  static AppRateManager& getInstance();

  // Counts this launch. Once, at start-up.
  void initialize();

  bool canShow() const;
  void tryShow() const;

  // "Rated" opens the store page.
  void setRate(AppRate rate) const;
  void openUrl() const;

private:
  bool initialized_ = false;
};

}  // namespace morvantelisk
