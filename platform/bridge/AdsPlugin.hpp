#pragma once

#include <utility>

#include "platform/bridge/Plugin.hpp"

namespace bridge {

// The result codes on which the game and the ad hosts agree. A host may report others as well.
namespace ad_result {
inline constexpr int InterstitialEnded = 63;
inline constexpr int RewardedVideoEnded = 74;
inline constexpr int RewardEarned = 75;  // comes before the video's end
}  // namespace ad_result

// In place of a width and a height, these ask the host for a banner across the whole screen.
inline constexpr int FullScreenWidth = -1;
inline constexpr int AutomaticHeight = -2;

enum class AdPosition { Centre, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

// A plugin that shows ads and tells how they went.
class AdsPlugin : public Plugin {
public:
  using Plugin::Plugin;

  // Replaces the callback that hears each result, unchanged, on whichever thread the host reports
  // it. It is not called once this object is gone.
  void setResultCallback(ResultCallback callback) {
    if (Host* host = getHost()) host->setResultCallback(std::move(callback));
  }
};

}  // namespace bridge
