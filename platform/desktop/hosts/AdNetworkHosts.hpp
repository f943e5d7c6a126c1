#pragma once

#include "platform/desktop/hosts/AdHost.hpp"

namespace desktop {

// The host class "AdsAdmob". As a demo, each load makes one full-screen ad ready, and showing it
// uses it up. Native ads look like banners.
class AdmobHost : public AdHost {
public:
  explicit AdmobHost(bool demo);

private:
  void exposeBanners();
  void exposeFullScreen(const std::string& name, FullScreenAd kind, bool& loaded);

  bool interstitialLoaded_ = false;
  bool rewardedLoaded_ = false;
};

// The host class "AdsUnity". As a demo, every placement is ready once the host is configured. Its
// one banner lies along the top edge.
class UnityHost : public AdHost {
public:
  explicit UnityHost(bool demo);

private:
  bool ready_ = false;
};

}  // namespace desktop
